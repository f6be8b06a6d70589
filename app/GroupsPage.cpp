/*
 * Shows parameter groups stacked in a scroll container and keeps the stack tight as groups open
 * and close. The constructor creates the groups with provisional rectangles; stack_groups() gives
 * them their real position and size from their current heights. It runs from relayout() when the
 * page is placed and from the group signals when a height changes, and finishes by passing the
 * total height to the container.
 */
#include "GroupsPage.h"

#include "ViewClosableParams.h"
#include "ViewLabel.h"
#include "ViewSimpleScroll.h"

namespace {

constexpr int margin = 10;

// Fills a group's content with a few read-only parameter lines.
void add_parameter_lines(ViewClosableParams* group, const QStringList& lines)
{
    int y = 4;
    for (const QString& line : lines) {
        new ViewLabel(group->contentWidget, QRect(35, y, 300, 22), line, 1);
        y += 26;
    }
    // The group's height when open has to be told to it, as the labels are placed by hand. Three
    // lines sit at 4, 30 and 56, leave y at 82 and give 86.
    group->contentHeight = y + 4;
}

}  // namespace

GroupsPage::GroupsPage(QWidget* parent)
    : GalleryPage(parent)
{
    scroll = new ViewSimpleScroll(this, QRect(0, 0, 200, 200));
    const QList<QPair<QString, QStringList>> definitions = {
        {tr("Video"), {tr("Codec: ProRes 422 HQ"), tr("Frame rate: 25"), tr("Size: 1920 x 1080")}},
        {tr("Audio"), {tr("Channels: 2"), tr("Sample rate: 48000 Hz")}},
        {tr("Timecode"), {tr("Start: 10:00:00:00"), tr("Drop frame: no")}},
        {tr("Output"), {tr("Folder: ~/Renders"), tr("Overwrite: ask"), tr("Naming: clip_####")}},
    };
    uint32_t tag = 0;
    for (const auto& definition : definitions) {
        auto* group = new ViewClosableParams(scroll->contentWidget, QRect(0, 0, 400, 25), definition.first);
        group->senderTag = tag++;
        add_parameter_lines(group, definition.second);
        connect(group, &ViewClosableParams::ViewClosableParams_OpenCloseGroup, this, [this](uint32_t tag, bool closed) {
            emit event_logged(QStringLiteral("ViewClosableParams_OpenCloseGroup tag=%1 closed=%2").arg(tag).arg(closed));
            stack_groups();
        });
        // The group that was clicked only reports the wish; the new state is applied here to the
        // whole list, and the stack is rebuilt once at the end instead of once per group.
        connect(group, &ViewClosableParams::ViewClosableParams_OpenCloseAllGroup, this, [this](uint32_t tag, bool closed) {
            emit event_logged(QStringLiteral("ViewClosableParams_OpenCloseAllGroup tag=%1 closed=%2").arg(tag).arg(closed));
            for (ViewClosableParams* each : groups)
                each->set_closed(closed);
            stack_groups();
        });
        connect(group, &ViewClosableParams::ViewClosableParams_ClicReset, this, [this](uint32_t tag) {
            emit event_logged(QStringLiteral("ViewClosableParams_ClicReset tag=%1").arg(tag));
        });
        groups.append(group);
    }
    // No restacking here: the new height is picked up by the next stack_groups().
    groups.first()->set_closed(false);
}

void GroupsPage::stack_groups()
{
    const int width = qMax(0, scroll->width() - 10);  // room for the vertical bar
    int y = 0;
    for (ViewClosableParams* group : groups) {
        // The height is read afresh on each pass, since it depends on whether the group is open.
        // Heights of 100 and 25 would put the third group at 125.
        const int height = group->current_height();
        group->setGeometry(0, y, width, height);
        group->update_layout();
        y += height;
    }
    scroll->set_content_height(y);
    scroll->update_scroll_layout();
}

void GroupsPage::relayout()
{
    // Clamped at zero, because a page under 20 pixels wide or high would otherwise give a negative
    // size.
    scroll->setGeometry(margin, margin, qMax(0, width() - 2 * margin), qMax(0, height() - 2 * margin));
    stack_groups();
}
