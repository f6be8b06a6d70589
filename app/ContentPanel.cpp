#include "ContentPanel.h"

#include "ViewBtnImage.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewTextEntry.h"

ContentPanel::ContentPanel(QWidget* parent)
    : QWidget(parent)
{
}

void ContentPanel::start_up()
{
    for (uint32_t type = 0; type <= 14; ++type)
        labels.append(new ViewLabel(this, QRect(), QStringLiteral("Label type %1").arg(type), type));
    for (const char* text : {"Apply", "Cancel", "Disabled"}) {
        auto* button = new ViewBtnText(this, QRect(), QString::fromLatin1(text));
        button->set_default_colors();
        buttons.append(button);
    }
    buttons.last()->disable();
    imageButtons.append(new ViewBtnImage(this, QRect(), QStringList{":/Rsc/RESSOURCES_UI/SOUND_mute_OFF.png",
                                                                    ":/Rsc/RESSOURCES_UI/SOUND_mute.png"}));
    imageButtons.append(new ViewBtnImage(this, QRect(), QString(":/Rsc/RESSOURCES_UI/TRIANGLE_OPEN.png")));
    entry = new ViewTextEntry(this, QRect());
    entry->set_text(QStringLiteral("Type here"));
    relayout();
}

void ContentPanel::relayout()
{
    const int margin = 10;
    const int columnWidth = qMax(100, (width() - 3 * margin) / 2);
    int y = margin;
    for (int i = 0; i < labels.size(); ++i) {
        const int column = i % 2;
        labels[i]->setGeometry(margin + column * (columnWidth + margin), y, columnWidth, 26);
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
    if (entry)
        entry->setGeometry(margin, y, qMax(100, width() - 2 * margin), 26);
}
