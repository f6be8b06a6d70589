#pragma once

#include "OstrevaneToolkitExport.h"

#include "TimecodeFormats.h"
#include "ViewEntryTimecode.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QMenu;
class QMouseEvent;
class ScrubGesture;
class ViewLabel;
class ViewTextEntry;

// Read-out of a media position, "current / total". Ctrl-click or the context menu chooses how times
// are shown (HH:MM:SS:FF, timecode, clock time, frames). A click on the current time opens an entry;
// the typed time, read as a timecode, is reported as a frame number, or as an offset when it holds
// "+" or "-". The read-out changes only when the owner sets a new time.
/// Read-out of a media position, "current / total", in a choice of time formats.
class OSTREVANE_TOOLKIT_EXPORT ViewEditableTimeSpendTotal : public QWidget
{
    Q_OBJECT

public:
    // Starts at 25 frames per second, no drop-frame, no start offset, in HH:MM:SS:FF.
    explicit ViewEditableTimeSpendTotal(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    ViewLabel* currentLabel = nullptr;  // tag 1
    ViewLabel* totalLabel = nullptr;    // tag 2
    ViewEntryTimecode* entry = nullptr; // visible only while a time is typed
    TimeDisplayMode displayMode = TimeModeHmsf;
    float floatRate = 25.0f;            // HH:MM:SS:FF and clock time
    FrameRate exactRate{25, 1};         // timecode and typed times
    uint32_t totalFrames = 0;
    uint32_t currentFrames = 0;
    uint32_t startOffset = 0;           // added to the current time in timecode mode
    bool dropFrame = false;             // timecode mode and typed times
    bool hasValue = false;              // set by the first time or total; never cleared

    void set_total_value(uint32_t nFrame);
    void set_time_value(uint32_t nFrame);

    // The two rates describe the same rate; the owner keeps them consistent.
    void set_frame_rate(float rate, FrameRate exact);
    void set_drop_frame(bool value);
    void set_start_offset(uint32_t frames);
    void set_display_mode(TimeDisplayMode mode);
    // The name of the current display mode, as the context menu shows it ("Timecode", ...).
    QString display_mode_name() const;
    // Shows both times again (total first) once a value has been set.
    void refresh_display();

    // The display-mode menu, parented to this widget; the caller runs and deletes it.
    QMenu* create_context_menu();

Q_SIGNALS:
    void ViewEditableTimeSpendTotal_NewTimeValue(uint32_t nFrame);
    void ViewEditableTimeSpendTotal_NewTimeValueByOffset(int64_t nFrameOffset);
    void ViewEditableTimeSpendTotal_InvalidNewTime();
    // Dragging on the current time scrubs it, each frame reported with
    // ViewEditableTimeSpendTotal_NewTimeValue: started once the pointer has travelled, finished on
    // release or Escape, with whether the time differs from the one before the press.
    void scrub_started();
    void scrub_finished(bool changed);

public Q_SLOTS:
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);
    void act_context_menu_time_mode(uint32_t tag);
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    void ViewTextEntry_EndEdit(uint32_t senderTag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TimeDisplayMode effective_mode() const;
    void show_total();
    void show_time();
    void place_children();

    // A time typed in the current display mode, as a frame number or, with `offset`, a count of
    // frames to move by.
    uint32_t typed_frames(const QString& text, const TimecodeFields& fields, bool offset) const;
    // What the entry was opened with: an edit that leaves it as it was reports this frame.
    QString editShownText;
    uint32_t editShownFrame = 0;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    ~ViewEditableTimeSpendTotal() override;

private:
    // Scrubbing the current time: one frame per 2 pixels, Shift a tenth, Ctrl a second.
    void create_scrub();
    ScrubGesture* scrub = nullptr;
};
