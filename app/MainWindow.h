#pragma once

#include <OstrevaneVersion.h>

#include <QMainWindow>

class ContentPanel;
class DialogAbout;
class QAction;
class QMenu;
struct MainWindowUi;

// The single top-level window: File menu (About, Quit), status bar, and the content panel that
// covers everything below the menu bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr const char* versionText = OSTREVANE_VERSION_STRING;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowUi* ui = nullptr;
    DialogAbout* aboutBox = nullptr;  // created by the first File -> About, kept until the window goes
    ContentPanel* contentPanel = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* aboutAction = nullptr;
    QAction* quitAction = nullptr;

public slots:
    void act_about_menu();
    void act_menu_quit();
    void resizeEvent(QResizeEvent* event) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place_content_panel();
    // Puts the menus and the About box in the installed language.
    void retranslate();
    // The gallery re-labelled in the installed language, keeping its widgets and their state.
    void retranslate_content_panel();

    bool retranslatePending = false;
};
