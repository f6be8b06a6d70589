#pragma once

#include "SignalLogger.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class ViewLabel;
class ViewSimpleScroll;

// One page of the content panel's gallery: a family of toolkit widgets, created and wired the way
// an owner would, each of their signals written as one line of the event log. A page builds its
// widgets the first time it is shown and places them on a scroll container's content, so a page
// taller than the space it gets scrolls instead of being cut off.
class GalleryPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int margin = 10;

    explicit GalleryPage(QWidget* parent);
    ~GalleryPage() override;

    // Builds the widgets on the first call; later calls do nothing.
    void ensure_built();
    bool is_built() const { return built; }
    // Puts the page's own texts in the installed language, keeping every widget and its state
    // (the toolkit's widgets re-label their own words themselves).
    void retranslate();

    // Places the widgets for the page's current size; a vertical bar appears when they need more
    // height than the page has. Nothing is done when the size is the one last placed for.
    void relayout();

    // Where the page's widgets live (null until built).
    QWidget* content() const;
    ViewSimpleScroll* scroll_container() const { return scroll; }
    const SignalLogger* signal_logger() const { return logger; }

signals:
    // One line per signal: its name, the sender tag and the arguments.
    void event_logged(const QString& line);

protected:
    // Creates the page's widgets with content() as their parent.
    virtual void build() = 0;
    // Places the widgets for a content of that width, the visible height given as a hint for
    // parts that may grow; returns the content height used, bottom margin included.
    virtual int place(int width, int visibleHeight) = 0;

    // Every toolkit signal of the widget goes to the event log, followed by state() when given.
    void log_signals(QObject* widget, SignalLogger::StateReader state = {});
    // A word-wrapped explanation on the page, logged like any other label, in the installed language.
    ViewLabel* add_caption(std::function<QString()> text);
    // Runs apply now and again on every change of language: it sets a text the page chose.
    void keep_translated(std::function<void()> apply);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ViewSimpleScroll* scroll = nullptr;
    SignalLogger* logger = nullptr;
    QList<std::function<void()>> translatedTexts;
    bool built = false;
    QSize placedFor;  // the page size the widgets were last placed for
};
