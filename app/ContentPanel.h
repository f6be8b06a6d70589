#pragma once

#include <QList>
#include <QWidget>

class GalleryPage;
class ViewLabel;
class ViewTabAndContent;

// The panel below the main window's menu bar: the gallery of toolkit widgets, one page per family,
// with the last user action shown along the bottom.
class ContentPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ContentPanel(QWidget* parent);

    // Called once, at the end of the main window's construction.
    void start_up();
    // Places the children for the current size; called after every geometry change.
    void relayout();

    void add_page(const QString& title, GalleryPage* page);
    void show_page(int index);
    int page_count() const { return static_cast<int>(pages.size()); }
    GalleryPage* page(int index) const { return pages.value(index); }
    int current_page() const { return currentPage; }

    QStringList eventLines;

signals:
    void event_logged(const QString& line);

private:
    void log_event(const QString& line);

    QList<GalleryPage*> pages;
    ViewTabAndContent* tabs = nullptr;
    ViewLabel* lastEvent = nullptr;
    int currentPage = -1;
};
