#include "ContentPanel.h"

#include "ChoicesPage.h"
#include "FilesPage.h"
#include "FoundationPage.h"
#include "GroupsPage.h"
#include "ListsPage.h"
#include "MediaPage.h"
#include "Theme.h"
#include "TimePage.h"
#include "ValueEntryPage.h"
#include "ViewLabel.h"
#include "ViewTabAndContent.h"

namespace {
constexpr int margin = 10;
constexpr int logHeight = 24;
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
    lastEvent = new ViewLabel(this, QRect(), QString(), 0);
    lastEvent->set_background_color(Theme::panel());

    add_page(tr("Labels and buttons"), new FoundationPage(this));
    add_page(tr("Groups"), new GroupsPage(this));
    add_page(tr("Time"), new TimePage(this));
    add_page(tr("Choices"), new ChoicesPage(this));
    add_page(tr("Media and progress"), new MediaPage(this));
    add_page(tr("Files"), new FilesPage(this));
    add_page(tr("Lists"), new ListsPage(this));
    add_page(tr("Value entry"), new ValueEntryPage(this));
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
    if (index < 0 || index >= pages.size())
        return;
    currentPage = index;
    if (tabs->currentIndex != static_cast<uint32_t>(index))
        tabs->ViewTabBtnDelegate_Clic(static_cast<uint32_t>(index));
    relayout();
}

void ContentPanel::log_event(const QString& line)
{
    eventLines.append(line);
    if (lastEvent)
        lastEvent->set_text(line);
    emit event_logged(line);
}

void ContentPanel::relayout()
{
    if (!tabs)
        return;
    const int logTop = height() - margin - logHeight;
    tabs->setGeometry(0, 0, width(), qMax(0, logTop - margin));
    lastEvent->setGeometry(margin, logTop, qMax(0, width() - 2 * margin), logHeight);
    if (GalleryPage* current = page(currentPage))
        current->relayout();
}
