/*
 * Shows four captioned controls and opens the menus of the two combo boxes for them. A click on a
 * combo runs open_menu, which lays a menu over the window; the menu's close signal leads to
 * apply_choice and then close_menu, its cancel signal to close_menu alone. Both combos share
 * openMenu, so one menu is open at a time. The controls' signals are also reported as text through
 * event_logged.
 */
#include "ChoicesPage.h"

#include "CustomItem.h"
#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewParamsColor.h"

namespace {

constexpr int margin = 10;
constexpr int captionWidth = 150;
constexpr int rowStep = 36;
// Tells choices of the submenu from those of the main list, which apply_choice takes to be section
// 0. It can't be 0, and two submenus of one combo can't share a number, as the first match wins.
constexpr int moreRatesSection = 1;

enum Tag : uint32_t { rateTag = 1, codecTag = 2, swatchTag = 3 };

}  // namespace

ChoicesPage::ChoicesPage(QWidget* parent)
    : GalleryPage(parent)
{
    for (const QString& text : {tr("Frame rate"), tr("Codec (Ctrl, Alt)"), tr("Colour (Alt)"), tr("Preset")})
        captions.append(new ViewLabel(this, QRect(), text, 1));

    rateCombo = new ViewCombobox(this, QRect(0, 0, 160, 26));
    rateCombo->senderTag = rateTag;
    for (const char* rate : {"23.976", "24", "25", "29.97", "30"})
        rateCombo->dataSource->add_item(QString::fromLatin1(rate));
    DataItemMenu* more = rateCombo->dataSource->add_item(tr("More rates"));
    more->submenu = new DataSourceSubMenu(more);
    more->submenu->section = moreRatesSection;
    for (const char* rate : {"48", "50", "59.94", "60"})
        more->submenu->add_item(QString::fromLatin1(rate));
    more->submenu->add_item(QStringLiteral("120"))->enabled = false;
    // Counted from 0, this is "25".
    rateCombo->set_current_index(2);
    connect(rateCombo, &ViewCombobox::ViewCombobox_Clic, this,
            [this](uint32_t tag, Qt::KeyboardModifiers flags, DataSourceSubMenu* source) {
                emit event_logged(QStringLiteral("ViewCombobox_Clic tag=%1 flags=%2").arg(tag).arg(flags.toInt()));
                open_menu(rateCombo, tag, source);
            });

    codecCombo = new ViewCombobox2(this, QRect(0, 0, 160, 26));
    codecCombo->senderTag = codecTag;
    for (const char* codec : {"H.264", "H.265", "ProRes 422", "DNxHR"})
        codecCombo->dataSource->add_item(QString::fromLatin1(codec));
    codecCombo->defaultIndex = 2;
    codecCombo->set_current_index(2);
    connect(codecCombo, &ViewCombobox2::ViewCombobox2_Clic, this, [this](uint32_t tag, DataSourceSubMenu* source) {
        emit event_logged(QStringLiteral("ViewCombobox2_Clic tag=%1").arg(tag));
        open_menu(codecCombo, tag, source);
    });
    connect(codecCombo, &ViewCombobox2::ViewCombobox2_ValueChanged, this, [this](uint32_t tag) {
        emit event_logged(
            QStringLiteral("ViewCombobox2_ValueChanged tag=%1 index=%2").arg(tag).arg(codecCombo->currentIndex));
    });

    swatch = new ViewParamsColor(this, QRect(0, 0, 60, 26));
    swatch->senderTag = swatchTag;
    swatch->currentColor = QColor(106, 186, 253);
    connect(swatch, &ViewParamsColor::ViewParamsColor_ValueChanged, this, [this](uint32_t tag, QColor color) {
        emit event_logged(QStringLiteral("ViewParamsColor_ValueChanged tag=%1 color=%2").arg(tag).arg(color.name()));
    });

    preset = new CustomItem(this, QRect(0, 0, 200, 25), tr("Broadcast HD"));
    connect(preset, &CustomItem::toggled, this, [this](bool checked) {
        emit event_logged(QStringLiteral("CustomItem_toggled checked=%1").arg(checked));
    });
    connect(preset, &CustomItem::activated, this, [this] { emit event_logged(QStringLiteral("CustomItem_activated")); });
    connect(preset, &CustomItem::removeClicked, this,
            [this] { emit event_logged(QStringLiteral("CustomItem_removeClicked")); });
}

// If the window went first and took the menu along, the QPointer is null and the delete does
// nothing.
ChoicesPage::~ChoicesPage()
{
    // The menu is a child of the window, not of the page: it would outlive its owner.
    delete openMenu;
}

// The close handler captures the combo, so the choice goes back to the one that was clicked. A
// request that comes while a menu exists is ignored.
void ChoicesPage::open_menu(ViewComboboxBase* combo, uint32_t tag, DataSourceSubMenu* source)
{
    if (openMenu)
        return;
    // The anchor is in window coordinates, so the menu covers the whole window.
    QWidget* window = combo->window();
    openMenu = new ViewItemsSubMenu(window, QRect(0, 0, window->width(), window->height()), source);
    openMenu->senderTag = tag;
    openMenu->src_obj_tag = QStringLiteral("ChoicesPage");
    connect(openMenu, &ViewItemsSubMenu::viewItemsSubMenuClose, this,
            [this, combo](const QString&, uint32_t tag, uint index, uint section) {
                emit event_logged(
                    QStringLiteral("viewItemsSubMenuClose tag=%1 index=%2 section=%3").arg(tag).arg(index).arg(section));
                apply_choice(combo, index, section);
                close_menu();
            });
    connect(openMenu, &ViewItemsSubMenu::viewItemsSubMenuCancel, this, [this](const QString&, uint32_t tag) {
        emit event_logged(QStringLiteral("viewItemsSubMenuCancel tag=%1").arg(tag));
        close_menu();
    });
    openMenu->show();
}

// The index counts within the list that the section names. "50" under "More rates" is index 1,
// section 1: the loop passes over the five plain rates, finds the submenu at i = 5, ticks its
// entry 1, makes entry 5 current and writes "50" on the label. If no submenu has that section, the
// combo stays as it was.
void ChoicesPage::apply_choice(ViewComboboxBase* combo, uint index, uint section)
{
    DataSourceSubMenu* source = combo->dataSource;
    if (section == 0) {
        combo->set_current_index(static_cast<int32_t>(index));
        return;
    }
    // A submenu choice: its parent entry becomes current, showing the chosen text, and the
    // submenu ticks it.
    for (uint32_t i = 0; i < source->get_count(); ++i) {
        DataItemMenu* parent = source->get_item(i);
        if (!parent->has_submenu() || parent->submenu->section != static_cast<int32_t>(section))
            continue;
        for (uint32_t j = 0; j < parent->submenu->get_count(); ++j)
            parent->submenu->get_item(j)->checked = (j == index);
        combo->set_current_index(static_cast<int32_t>(i));
        // Written after the index is set, so that the label ends up with the chosen rate.
        combo->label->set_text(parent->submenu->get_item_text(index));
        return;
    }
}

void ChoicesPage::close_menu()
{
    if (!openMenu)
        return;
    openMenu->hide();
    // The call comes from a handler of the menu's own signal, so the deletion waits for the event
    // loop. Clearing openMenu at once lets the next click open a new menu in the meantime.
    openMenu->deleteLater();
    openMenu = nullptr;
}

void ChoicesPage::relayout()
{
    // Paired with the captions by position, so both need the same order and length. The rows start
    // at y = 10, 46, 82 and 118, the controls at x = 170; controls are only moved and keep their
    // size.
    QWidget* controls[] = {rateCombo, codecCombo, swatch, preset};
    int y = margin;
    for (int i = 0; i < captions.size(); ++i) {
        captions[i]->setGeometry(margin, y, captionWidth, 26);
        controls[i]->move(margin + captionWidth + margin, y);
        y += rowStep;
    }
}
