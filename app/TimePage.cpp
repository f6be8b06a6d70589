/*
 * Shows a timecode entry above a position read-out and logs what the user does in either. The
 * constructor builds and connects the widgets, and relayout() stacks them from the top down. A
 * time typed into the read-out comes back as an absolute frame or as an offset; both are logged as
 * received, then go through move_to(), which limits them and sets the read-out.
 */
#include "TimePage.h"

#include "ViewEditableTimeSpendTotal.h"
#include "ViewEntryTimecode.h"
#include "ViewLabel.h"

namespace {
constexpr uint32_t rate = 25;
// Two hours at 25 fps: 180000 frames, which is also the highest position move_to() accepts.
constexpr uint32_t totalFrames = rate * 7200;
}  // namespace

TimePage::TimePage(QWidget* parent)
    : GalleryPage(parent)
{
    entryCaption = new ViewLabel(this, QRect(), tr("Timecode entry (1:2:3:4, 90:00, 1;2;3;4 ...)"), 1);
    entry = new ViewEntryTimecode(this, QRect());
    entry->senderTag = 1;
    entry->set_text(QStringLiteral("00:00:00:00"));
    connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewTextEntry_EndEdit tag=%1 text=%2").arg(tag).arg(entry->text()));
    });

    positionCaption = new ViewLabel(this, QRect(),
                                    tr("Position at 25 fps, timecode from 01:00:00:00. Ctrl-click or right-click to "
                                       "change the display; click the current time to type a time, or +10 / -1:00 to move by an offset"),
                                    1);
    positionCaption->setWordWrap(true);
    position = new ViewEditableTimeSpendTotal(this, QRect());
    position->set_frame_rate(float(rate), FrameRate{rate, 1});
    position->set_start_offset(rate * 3600);
    position->set_total_value(totalFrames);
    // Frame 90061: 1 h, 2 s and 11 frames at 25 fps. The setters run before the connections below,
    // so nothing they emit reaches the log.
    position->set_time_value(rate * 3602 + 11);
    connect(position, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValue, this,
            [this](uint32_t nFrame) {
                emit event_logged(QStringLiteral("ViewEditableTimeSpendTotal_NewTimeValue nFrame=%1").arg(nFrame));
                move_to(nFrame);
            });
    connect(position, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValueByOffset, this,
            [this](int64_t nFrameOffset) {
                emit event_logged(
                    QStringLiteral("ViewEditableTimeSpendTotal_NewTimeValueByOffset nFrameOffset=%1").arg(nFrameOffset));
                // The sum is made in 64 bits with a sign, so an offset reaching back before frame
                // 0 stays negative for move_to() to limit instead of wrapping round.
                move_to(int64_t(position->currentFrames) + nFrameOffset);
            });
    connect(position, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_InvalidNewTime, this,
            [this] { emit event_logged(QStringLiteral("ViewEditableTimeSpendTotal_InvalidNewTime")); });
}

void TimePage::move_to(int64_t frame)
{
    // Both ends are allowed: from frame 100, an offset of -250 gives -150 and lands on 0, and
    // anything above 180000 lands on 180000. Limiting comes before the cast, which would turn a
    // negative frame into a huge one.
    position->set_time_value(static_cast<uint32_t>(qBound<int64_t>(0, frame, totalFrames)));
}

void TimePage::relayout()
{
    const int margin = 10;
    const int rowHeight = 26;
    const int captionWidth = qMax(100, width() - 2 * margin);
    int y = margin;
    entryCaption->setGeometry(margin, y, captionWidth, rowHeight);
    y += rowHeight;
    entry->setGeometry(margin, y, 200, rowHeight);
    y += rowHeight + 2 * margin;
    // Two rows high because this caption wraps; the read-out below starts after both.
    positionCaption->setGeometry(margin, y, captionWidth, 2 * rowHeight);
    y += 2 * rowHeight;
    position->setGeometry(margin, y, 320, rowHeight);
}
