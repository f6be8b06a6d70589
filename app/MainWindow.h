#pragma once

#include <QMainWindow>

class ContentPanel;
class QAction;
class QMenu;
struct MainWindowUi;

// The single top-level window: File menu (About, Quit), status bar, and the content panel that
// covers everything below the menu bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr const char* versionText = OSTREVANE_VERSION_TEXT;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowUi* ui = nullptr;
    QWidget* aboutBox = nullptr;
    ContentPanel* contentPanel = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* aboutAction = nullptr;
    QAction* quitAction = nullptr;

public slots:
    void act_about_menu();
    void act_menu_quit();
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_content_panel();
};
