/*
 * Creates a set of labels, text buttons, picture buttons and a text entry in the constructor, and
 * turns one signal of each into a line of text sent out through event_logged. The sender tag in a
 * line tells which widget it came from: labels carry their type, the other widgets count up from
 * 100 in creation order. The widgets start with empty rectangles and get their geometry in
 * relayout(), which works from the page's current width.
 */
#include "FoundationPage.h"

#include "ViewBtnImage.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewTextEntry.h"

FoundationPage::FoundationPage(QWidget* parent)
    : GalleryPage(parent)
{
    for (uint32_t type = 0; type <= 14; ++type) {
        auto* label = new ViewLabel(this, QRect(), QStringLiteral("Label type %1").arg(type), type);
        label->senderTag = type;
        // Modifiers are logged as the decimal value of their Qt flag bits: 0 for none, 33554432
        // for Shift alone.
        connect(label, &ViewLabel::ViewLabel_Clic, this, [this](uint32_t tag, Qt::KeyboardModifiers flags) {
            emit event_logged(QStringLiteral("ViewLabel_Clic tag=%1 flags=%2").arg(tag).arg(flags.toInt()));
        });
        labels.append(label);
    }
    // One counter runs through the rest of the constructor: text buttons get 100 to 102, picture
    // buttons 103 and 104, the entry 105. Inserting a widget shifts the tags after it.
    uint32_t tag = 100;
    for (const char* text : {"Apply", "Cancel", "Disabled"}) {
        auto* button = new ViewBtnText(this, QRect(), QString::fromLatin1(text));
        button->set_default_colors();
        button->senderTag = tag++;
        connect(button, &ViewBtnText::ViewBtnText_Clic, this, [this](uint32_t tag, Qt::KeyboardModifiers flags) {
            emit event_logged(QStringLiteral("ViewBtnText_Clic tag=%1 flags=%2").arg(tag).arg(flags.toInt()));
        });
        buttons.append(button);
    }
    // Relies on "Disabled" being the last text in the loop above.
    buttons.last()->disable();
    imageButtons.append(new ViewBtnImage(this, QRect(), QStringList{":/Rsc/RESSOURCES_UI/SOUND_mute_OFF.png",
                                                                    ":/Rsc/RESSOURCES_UI/SOUND_mute.png"}));
    imageButtons.append(new ViewBtnImage(this, QRect(), QString(":/Rsc/RESSOURCES_UI/TRIANGLE_OPEN.png")));
    for (ViewBtnImage* button : imageButtons) {
        button->senderTag = tag++;
        connect(button, &ViewBtnImage::ViewBtnImage_Clic, this, [this](uint32_t tag, Qt::KeyboardModifiers flags) {
            emit event_logged(QStringLiteral("ViewBtnImage_Clic tag=%1 flags=%2").arg(tag).arg(flags.toInt()));
        });
    }
    entry = new ViewTextEntry(this, QRect());
    entry->senderTag = tag++;
    entry->set_text(QStringLiteral("Type here"));
    // Connected after set_text(), so the initial text is not logged here; the text is read when
    // the signal arrives.
    connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewTextEntry_EndEdit tag=%1 text=%2").arg(tag).arg(entry->text()));
    });
}

void FoundationPage::relayout()
{
    const int margin = 10;
    // Two columns share what three margins leave: a width of 420 gives 195 each. Below a width of
    // 230 the floor of 100 applies.
    const int columnWidth = qMax(100, (width() - 3 * margin) / 2);
    int y = margin;
    for (int i = 0; i < labels.size(); ++i) {
        const int column = i % 2;
        labels[i]->setGeometry(margin + column * (columnWidth + margin), y, columnWidth, 26);
        // Moves down after a right-hand label, and also after the last one: with 15 labels, index
        // 14 stands alone on the left, and the buttons would otherwise land on its row.
        if (column == 1 || i == labels.size() - 1)
            y += 28;
    }
    y += margin;
    int x = margin;
    for (ViewBtnText* button : buttons) {
        button->setGeometry(x, y, 90, 26);
        x += 90 + margin;
    }
    for (ViewBtnImage* button : imageButtons) {
        button->setGeometry(x, y, 26, 26);
        x += 26 + margin;
    }
    y += 26 + margin;
    entry->setGeometry(margin, y, qMax(100, width() - 2 * margin), 26);
}
