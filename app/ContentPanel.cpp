#include "ContentPanel.h"

#include "FoundationPage.h"
#include "Theme.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"

namespace {
constexpr int margin = 10;
constexpr int tabHeight = 26;
constexpr int logHeight = 24;
}  // namespace

ContentPanel::ContentPanel(QWidget* parent)
    : QWidget(parent)
{
}

void ContentPanel::start_up()
{
    lastEvent = new ViewLabel(this, QRect(), QString(), 0);
    lastEvent->set_background_color(Theme::panel());
    add_page(tr("Labels and buttons"), new FoundationPage(this));
    show_page(0);
}

void ContentPanel::add_page(const QString& title, GalleryPage* page)
{
    const int index = static_cast<int>(pages.size());
    pages.append(page);
    page->hide();
    connect(page, &GalleryPage::event_logged, this, &ContentPanel::log_event);
    auto* button = new ViewBtnText(this, QRect(), title);
    button->set_default_colors();
    button->senderTag = static_cast<uint32_t>(index);
    connect(button, &ViewBtnText::ViewBtnText_Clic, this, [this](uint32_t tag, Qt::KeyboardModifiers) {
        show_page(static_cast<int>(tag));
    });
    pageButtons.append(button);
    relayout();
}

void ContentPanel::show_page(int index)
{
    if (index < 0 || index >= pages.size())
        return;
    currentPage = index;
    for (int i = 0; i < pages.size(); ++i) {
        pages[i]->setVisible(i == index);
        pageButtons[i]->set_background_color(i == index ? Theme::highlight() : Theme::panel());
    }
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
    if (pages.isEmpty())
        return;
    const int buttonWidth = qMax(60, (width() - margin * (1 + static_cast<int>(pages.size()))) / static_cast<int>(pages.size()));
    int x = margin;
    for (ViewBtnText* button : pageButtons) {
        button->setGeometry(x, margin, qMin(buttonWidth, 150), tabHeight);
        x += qMin(buttonWidth, 150) + margin;
    }
    const int top = margin + tabHeight + margin;
    const int bottom = height() - margin - logHeight;
    for (GalleryPage* page : pages)
        page->setGeometry(0, top, width(), qMax(0, bottom - top - margin));
    if (currentPage >= 0)
        pages[currentPage]->relayout();
    lastEvent->setGeometry(margin, bottom, qMax(0, width() - 2 * margin), logHeight);
}
