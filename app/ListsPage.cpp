#include "ListsPage.h"

#include "ViewCheckbox.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewLabel.h"
#include "ViewListCheckbox.h"
#include "ViewListLabel.h"

ListsPage::ListsPage(QWidget* parent)
    : GalleryPage(parent)
{
    filesCaption = new ViewLabel(this, QRect(), tr("Drop files here; right-click for Remove and Clear All"), 1);
    files = new ViewDragAndDropFilesList(this, QRect(0, 0, 300, 200));
    files->senderTag = 1;
    connect(files, &ViewDragAndDropFilesList::ViewDragAndDropFilesListDelegate_ListChanged, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewDragAndDropFilesListDelegate_ListChanged tag=%1 entries=%2")
                              .arg(tag)
                              .arg(files->entries.size()));
    });

    linesCaption = new ViewLabel(this, QRect(), tr("Frame rates"), 1);
    lines = new ViewListLabel(this, QRect(0, 0, 200, 150));
    lines->senderTag = 2;
    lines->set_lines({"23.976", "24", "25", "29.97 drop frame", "29.97", "30", "48", "50", "59.94", "60"});
    connect(lines, &ViewListLabel::ViewListLabelDelegate_ClicLine, this, [this](uint32_t tag, uint32_t index) {
        emit event_logged(QStringLiteral("ViewListLabelDelegate_ClicLine tag=%1 nIndexLine=%2").arg(tag).arg(index));
    });

    channels = new ViewListCheckbox(this, QRect(0, 0, 200, 150), tr("All channels"));
    channels->senderTag = 3;
    for (const char* name : {"Left", "Right", "Centre", "LFE", "Left surround", "Right surround"})
        channels->add_row(QString::fromLatin1(name), true);
    channels->allCheckbox->set_checked(true);
    connect(channels, &ViewListCheckbox::ViewListCheckbox_StateChanged, this, [this](uint32_t tag) {
        QString states;
        for (ViewCheckbox* row : std::as_const(channels->rows))
            states += row->is_checked() ? QLatin1Char('1') : QLatin1Char('0');
        emit event_logged(QStringLiteral("ViewListCheckbox_StateChanged tag=%1 rows=%2").arg(tag).arg(states));
    });

    loop = new ViewCheckbox(this, QRect(0, 0, 200, 20), tr("Loop playback"), 5, 0);
    loop->senderTag = 4;
    connect(loop, &ViewCheckbox::ViewCheckboxDelegate, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewCheckboxDelegate tag=%1 checked=%2").arg(tag).arg(loop->is_checked()));
    });
}

void ListsPage::relayout()
{
    const int margin = 10;
    const int captionHeight = 24;
    const int rightWidth = 220;
    const int leftWidth = qMax(150, width() - 3 * margin - rightWidth);
    const int listHeight = qMax(60, height() - 2 * margin - captionHeight);
    filesCaption->setGeometry(margin, margin, leftWidth, captionHeight);
    files->setGeometry(margin, margin + captionHeight, leftWidth, listHeight);

    const int x = 2 * margin + leftWidth;
    int y = margin;
    linesCaption->setGeometry(x, y, rightWidth, captionHeight);
    y += captionHeight;
    const int boxHeight = qMax(75, (height() - 4 * margin - captionHeight - 20) / 2);
    lines->setGeometry(x, y, rightWidth, boxHeight);
    y += boxHeight + margin;
    channels->setGeometry(x, y, rightWidth, boxHeight);
    y += boxHeight + margin;
    loop->setGeometry(x, y, rightWidth, 20);
}
