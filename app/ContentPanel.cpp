#include "ContentPanel.h"

#include "DialogLogs.h"
#include "DialogsPage.h"
#include "FilesPage.h"
#include "GalleryPage.h"
#include "LabelsPage.h"
#include "ListsPage.h"
#include "MediaPage.h"
#include "ValueEntryPage.h"
#include "ViewBtnText.h"
#include "ViewTabAndContent.h"
#include "ViewTextScrollable.h"

#include <QScrollBar>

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

    logView = new ViewTextScrollable(this, QRect());
    logView->setLineWrapMode(QPlainTextEdit::NoWrap);
    logView->setPlaceholderText(tr("Every signal of the widgets above is written here, one line each"));
    fullLogButton = new ViewBtnText(this, QRect(0, 0, buttonWidth, buttonHeight), tr("Full log"));
    fullLogButton->set_default_colors();
    connect(fullLogButton, &ViewBtnText::ViewBtnText_Clic, this, &ContentPanel::act_full_log);
    clearLogButton = new ViewBtnText(this, QRect(0, 0, buttonWidth, buttonHeight), tr("Clear"));
    clearLogButton->set_default_colors();
    connect(clearLogButton, &ViewBtnText::ViewBtnText_Clic, this, &ContentPanel::act_clear_log);

    // Short titles, so that the tab row fits the window's minimum width.
    add_page(tr("Labels"), new LabelsPage(this));
    add_page(tr("Values"), new ValueEntryPage(this));
    add_page(tr("Lists"), new ListsPage(this));
    add_page(tr("Media"), new MediaPage(this));
    add_page(tr("Files"), new FilesPage(this));
    add_page(tr("Dialogs"), new DialogsPage(this));
    show_page(0);
}

void ContentPanel::add_page(const QString& title, GalleryPage* page)
{
    pages.append(page);
    connect(page, &GalleryPage::event_logged, this, &ContentPanel::log_event);
    tabs->add_tab(title, page);
    relayout();
}

void ContentPanel::show_page(int index)
{
    GalleryPage* shown = page(index);
    if (!shown)
        return;
    currentPage = index;
    shown->ensure_built();
    if (tabs->currentIndex != static_cast<uint32_t>(index))
        tabs->ViewTabBtnDelegate_Clic(static_cast<uint32_t>(index));
    relayout();
}

void ContentPanel::restore_log(const QStringList& lines)
{
    eventLines = lines;
    logView->clear_text();
    logView->append_text(lines.join(QLatin1Char('\n')), false);
}

void ContentPanel::log_event(const QString& line)
{
    QScrollBar* bar = logView->verticalScrollBar();
    const bool followEnd = bar->value() == bar->maximum();
    logView->append_text(eventLines.isEmpty() ? line : QLatin1Char('\n') + line, false);
    eventLines.append(line);
    // Keep the newest line in view unless the user scrolled back to read.
    if (followEnd)
        bar->setValue(bar->maximum());
    emit event_logged(line);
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
    eventLines.clear();
    logView->clear_text();
}

void ContentPanel::relayout()
{
    if (!tabs)
        return;
    const int logTop = qMax(0, height() - margin - logHeight);
    tabs->setGeometry(0, 0, width(), qMax(0, logTop - margin));
    const int buttonX = width() - margin - buttonWidth;
    logView->setGeometry(margin, logTop, qMax(0, buttonX - 2 * margin), logHeight);
    fullLogButton->move(buttonX, logTop);
    clearLogButton->move(buttonX, logTop + buttonHeight + margin / 2);
    if (GalleryPage* current = page(currentPage))
        current->relayout();
}
