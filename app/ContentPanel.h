#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class DialogLogs;
class QFile;
class GalleryPage;
class ViewBtnText;
class ViewTabAndContent;
class ViewTextScrollable;

// The panel below the main window's menu bar: the gallery of toolkit widgets, one page per family,
// switched with the toolkit's tab container, over the event log where every widget signal of the
// pages is written as one line.
class ContentPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int logHeight = 72;
    // The newest lines kept: in the view below the pages, and for the full log.
    static constexpr int viewLineLimit = 5000;
    static constexpr int fullLogLineLimit = 100000;

    explicit ContentPanel(QWidget* parent);

    // Called once, at the end of the main window's construction.
    void start_up();
    // Places the children for the current size; called after every geometry change.
    void relayout();

    void add_page(const QString& title, GalleryPage* page);
    // Builds the page on its first showing.
    void show_page(int index);
    int page_count() const { return static_cast<int>(pages.size()); }
    GalleryPage* page(int index) const { return pages.value(index); }
    int current_page() const { return currentPage; }
    // Puts every text of the panel and its pages in the installed language, in place: the widgets,
    // what was typed or chosen in them, open menus and the page shown all stay.
    void retranslate();

    QStringList eventLines;
    ViewTabAndContent* tabs = nullptr;
    ViewTextScrollable* logView = nullptr;
    ViewBtnText* fullLogButton = nullptr;
    ViewBtnText* clearLogButton = nullptr;
    DialogLogs* fullLog = nullptr;  // the last one opened

signals:
    void event_logged(const QString& line);

public slots:
    void act_full_log();
    void act_clear_log();

private:
    void log_event(const QString& line);
    // The panel's own texts: tab titles, the log's placeholder and buttons.
    void retranslate_panel();

    // Ctrl+Tab and its kin switch pages wherever the keyboard is in the window.
    void add_page_shortcuts();
    // Tab goes from the tab row through the page to the log: the log's controls stay last in the
    // chain, also after a page made its widgets.
    void put_log_last_in_focus_chain();
    // Opens the file that OSTREVANE_EVENT_LOG names, if any, to which every line is also written.
    void open_event_log_file();

    QList<GalleryPage*> pages;
    int currentPage = -1;
    QFile* eventLogFile = nullptr;
};
