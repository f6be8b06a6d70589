/*
 * Keeps a tabbed set of gallery pages above a signal log, and sends each line a page emits to the
 * log view, to eventLines, to an optional file and on through the panel's own signal. The
 * constructor leaves the panel empty: start_up makes the children, and relayout and retranslate do
 * nothing before that. Showing a page goes through show_page, which builds it if needed, moves the
 * log to the end of the focus chain, brings the tab row into step and places everything. Pages,
 * tabs and titles are matched by index alone, so their order has to agree.
 */
#include "ContentPanel.h"

#include "DialogLogs.h"
#include "DialogsPage.h"
#include "FilesPage.h"
#include "GalleryPage.h"
#include "LabelsPage.h"
#include "LayoutsPage.h"
#include "ListsPage.h"
#include "MediaPage.h"
#include "ValueEntryPage.h"
#include "ViewBtnText.h"
#include "ViewSimpleScroll.h"
#include "ViewTabAndContent.h"
#include "ViewLabel.h"
#include "ViewTabBtn.h"
#include "ViewTextScrollable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QResizeEvent>
#include <iterator>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

namespace {
constexpr int margin = GalleryPage::margin;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 25;
}  // namespace

ContentPanel::ContentPanel(QWidget* parent)
    : QWidget(parent)
{
}

void ContentPanel::start_up()
{
    tabs = new ViewTabAndContent(this, QRect(0, 0, width(), height()));
    connect(tabs, &ViewTabAndContent::ViewTabAndContent_Clic, this,
            [this](uint32_t, uint32_t index) { show_page(static_cast<int>(index)); });

    // The log view and both buttons have to exist before the first add_page, because relayout and
    // log_event use them without a null test.
    logView = new ViewTextScrollable(this, QRect());
    logView->setLineWrapMode(QPlainTextEdit::NoWrap);
    logView->setMaximumBlockCount(viewLineLimit);
    open_event_log_file();
    fullLogButton = new ViewBtnText(this, QRect(0, 0, buttonWidth, buttonHeight));
    fullLogButton->set_default_colors();
    connect(fullLogButton, &ViewBtnText::ViewBtnText_Clic, this, &ContentPanel::act_full_log);
    clearLogButton = new ViewBtnText(this, QRect(0, 0, buttonWidth, buttonHeight));
    clearLogButton->set_default_colors();
    connect(clearLogButton, &ViewBtnText::ViewBtnText_Clic, this, &ContentPanel::act_clear_log);

    // The titles stay empty here; retranslate_panel fills them in by position, so a page inserted
    // or moved needs the same change in its titles array.
    add_page(QString(), new LabelsPage(this));
    add_page(QString(), new ValueEntryPage(this));
    add_page(QString(), new ListsPage(this));
    add_page(QString(), new MediaPage(this));
    add_page(QString(), new FilesPage(this));
    add_page(QString(), new DialogsPage(this));
    add_page(QString(), new LayoutsPage(this));
    retranslate_panel();
    show_page(0);
    add_page_shortcuts();
    // The keyboard starts on the tab row, once the window is active.
    tabs->buttons[tabs->currentIndex]->setFocus(Qt::ActiveWindowFocusReason);
}

void ContentPanel::retranslate()
{
    // A language change can come before start_up, when there is nothing to label yet.
    if (!tabs)
        return;
    retranslate_panel();
    // A page not built yet ignores this and takes its texts in the new language when it is built.
    for (GalleryPage* each : std::as_const(pages))
        each->retranslate();
}

void ContentPanel::retranslate_panel()
{
    logView->setAccessibleName(tr("Signal log"));
    logView->setPlaceholderText(tr("Every signal of the widgets above is written here, one line each"));
    fullLogButton->set_text(tr("Full log"));
    clearLogButton->set_text(tr("Clear"));
    // Short titles, so that the tab row fits the window's minimum width.
    const char* const titles[] = {QT_TR_NOOP("Labels"), QT_TR_NOOP("Values"), QT_TR_NOOP("Lists"), QT_TR_NOOP("Media"),
                                  QT_TR_NOOP("Files"),  QT_TR_NOOP("Dialogs"), QT_TR_NOOP("Layouts")};
    // Stops at the shorter of the two lists, so a tab added beyond the known titles keeps the one
    // it was given.
    for (int i = 0; i < tabs->buttons.size() && i < int(std::size(titles)); ++i) {
        tabs->buttons[i]->selectedLabel->set_text(tr(titles[i]));
        tabs->buttons[i]->unselectedLabel->set_text(tr(titles[i]));
    }
    // The tab row sizes its buttons by their texts when it is resized.
    QResizeEvent resize(tabs->size(), tabs->size());
    // Sent directly because resizing a widget to the size it already has produces no event.
    // Delivery is finished before the call returns, so the event can live on the stack.
    QCoreApplication::sendEvent(tabs, &resize);
}

void ContentPanel::add_page_shortcuts()
{
    // Qt reports Shift+Tab as Key_Backtab; it is listed with and without the Shift modifier so
    // that either form matches.
    const QList<QPair<QKeySequence, int>> keys = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, tabs, [this, step = step] { tabs->select_neighbour(step); });
    }
}

void ContentPanel::put_log_last_in_focus_chain()
{
    // The focus chain is a ring, so the widget before the window is its last one. Each log part is
    // then hung behind the one before it, which leaves the order view, Full log, Clear at the end.
    QWidget* last = window()->previousInFocusChain();
    for (QWidget* logPart : std::initializer_list<QWidget*>{logView, fullLogButton, clearLogButton}) {
        if (last != logPart)
            QWidget::setTabOrder(last, logPart);
        last = logPart;
    }
}

void ContentPanel::add_page(const QString& title, GalleryPage* page)
{
    // The page and its tab are appended together, which gives both the same index.
    pages.append(page);
    connect(page, &GalleryPage::event_logged, this, &ContentPanel::log_event);
    tabs->add_tab(title, page);
    relayout();
}

void ContentPanel::show_page(int index)
{
    // An index outside the list gives null, and the page shown stays as it is.
    GalleryPage* shown = page(index);
    if (!shown)
        return;
    currentPage = index;
    // Has to come before scroll_container is used: the scroll area is made only when the page is
    // built.
    shown->ensure_built();
    // Tab goes from the tab row straight to the page's controls; the page scrolls to the one that
    // has the focus.
    shown->scroll_container()->scrollArea->setFocusPolicy(Qt::NoFocus);
    put_log_last_in_focus_chain();
    // A tab row that already stands on this index is not driven again.
    if (tabs->currentIndex != static_cast<uint32_t>(index))
        tabs->ViewTabBtnDelegate_Clic(static_cast<uint32_t>(index));
    relayout();
}

void ContentPanel::log_event(const QString& line)
{
    QScrollBar* bar = logView->verticalScrollBar();
    // Read before the text is added, since a new line can raise the maximum and the view would
    // then no longer seem to be at its end.
    const bool followEnd = bar->value() == bar->maximum();
    // The newline goes in front of every line but the first, so the view never ends in an empty
    // one. The test needs eventLines as it was before this line joins it.
    logView->append_text(eventLines.isEmpty() ? line : QLatin1Char('\n') + line, false);
    eventLines.append(line);
    if (eventLines.size() > fullLogLineLimit)
        eventLines.removeFirst();
    if (eventLogFile) {
        eventLogFile->write(line.toUtf8() + '\n');
        eventLogFile->flush();  // read while the application runs
    }
    // Keep the newest line in view unless the user scrolled back to read.
    if (followEnd)
        bar->setValue(bar->maximum());
    emit event_logged(line);
}

void ContentPanel::open_event_log_file()
{
    const QString path = qEnvironmentVariable("OSTREVANE_EVENT_LOG");
    if (path.isEmpty())
        return;
    eventLogFile = new QFile(path, this);
    // A later window of the same process goes on with the file the first one began.
    static bool begun = false;
    // Truncating is for the first window only; a second one would otherwise wipe the lines already
    // written.
    const QIODevice::OpenMode mode = begun ? QIODevice::Append : QIODevice::Truncate;
    begun = true;
    // After a failure the pointer goes back to null, which log_event tests, so logging goes on
    // without the file.
    if (!eventLogFile->open(QIODevice::WriteOnly | mode | QIODevice::Text)) {
        qDebug() << "Can't open the event log file" << path << ":" << eventLogFile->errorString();
        delete eventLogFile;
        eventLogFile = nullptr;
    }
}

void ContentPanel::act_full_log()
{
    delete fullLog;
    fullLog = new DialogLogs(this, tr("Event log"),
                             eventLines);
    fullLog->show_dialog(false);
}

void ContentPanel::act_clear_log()
{
    // Both are emptied together: the empty list tells log_event that the next line starts the
    // view. The log file keeps what it has.
    eventLines.clear();
    logView->clear_text();
}

void ContentPanel::relayout()
{
    if (!tabs)
        return;
    // A height of 600 puts the log at 528 less one margin, and the tabs end one margin higher. The
    // lower bounds keep a very small window from giving negative sizes.
    const int logTop = qMax(0, height() - margin - logHeight);
    tabs->setGeometry(0, 0, width(), qMax(0, logTop - margin));
    const int buttonX = width() - margin - buttonWidth;
    logView->setGeometry(margin, logTop, qMax(0, buttonX - 2 * margin), logHeight);
    fullLogButton->move(buttonX, logTop);
    clearLogButton->move(buttonX, logTop + buttonHeight + margin / 2);
    // The other pages are placed when show_page brings them up. Before the first showing
    // currentPage is -1, which gives null here.
    if (GalleryPage* current = page(currentPage))
        current->relayout();
}
