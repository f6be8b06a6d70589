#pragma once

#include "OstrevaneToolkitExport.h"

#include "TimecodeFormats.h"
#include "ViewEntryTimecode.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

class QMenu;
class QMouseEvent;
class ViewEditableTimeSpendTotalPrivate;
class ViewLabel;
class ViewTextEntry;

/// Read-out of a media position, "current / total", in a choice of time formats.
///
/// Read-out of a media position, "current / total". Ctrl-click or the context menu chooses how times
/// are shown (HH:MM:SS:FF, timecode, clock time, frames). A click on the current time opens an entry;
/// the typed time, read as a timecode, is reported as a frame number, or as an offset when it holds
/// "+" or "-". The read-out changes only when the owner sets a new time.
class OSTREVANE_TOOLKIT_EXPORT ViewEditableTimeSpendTotal : public QWidget
{
    Q_OBJECT

public:
    /// Creates the read-out at geometry (pixels, in the parent's coordinates), owned by parent.
    /// Starts at 25 frames per second, no drop-frame, no start offset, in HH:MM:SS:FF.
    explicit ViewEditableTimeSpendTotal(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewEditableTimeSpendTotal() override;

    ViewLabel* currentLabel = nullptr;  ///< the current time; its label tag is 1
    ViewLabel* totalLabel = nullptr;    ///< the total time; its label tag is 2
    ViewEntryTimecode* entry = nullptr; ///< visible only while a time is typed
    /// How the times are shown.
    TimeDisplayMode displayMode = TimeModeHmsf;
    float floatRate = 25.0f;            ///< frames per second, for HH:MM:SS:FF and clock time
    FrameRate exactRate{25, 1};         ///< exact rate, for timecode and typed times
    /// The total time, in frames.
    uint32_t totalFrames = 0;
    /// The current time, in frames.
    uint32_t currentFrames = 0;
    uint32_t startOffset = 0;           ///< frames added to the current time in timecode mode
    bool dropFrame = false;             ///< drop-frame counting, for timecode mode and typed times
    bool hasValue = false;              ///< set by the first time or total; never cleared

    /// Shows a total of nFrame frames.
    void set_total_value(uint32_t nFrame);
    /// Shows a current time of nFrame frames.
    void set_time_value(uint32_t nFrame);

    /// Sets the frame rate, as frames per second and as an exact fraction.
    /// The two rates describe the same rate; the owner keeps them consistent.
    void set_frame_rate(float rate, FrameRate exact);
    /// Shows timecode and reads typed times as drop-frame.
    void set_drop_frame(bool value);
    /// Offset added to the current time in timecode mode, in frames.
    void set_start_offset(uint32_t frames);
    /// Shows the times in mode.
    void set_display_mode(TimeDisplayMode mode);
    /// The name of the current display mode, as the context menu shows it ("Timecode", ...).
    QString display_mode_name() const;
    /// Shows both times again (total first) once a value has been set.
    void refresh_display();

    /// The display-mode menu, parented to this widget; the caller runs and deletes it.
    QMenu* create_context_menu();

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The user typed an absolute time, in frames.
    void ViewEditableTimeSpendTotal_NewTimeValue(uint32_t nFrame);
    /// The user typed an offset from the current time, in frames.
    void ViewEditableTimeSpendTotal_NewTimeValueByOffset(int64_t nFrameOffset);
    /// The user typed a time that could not be read.
    void ViewEditableTimeSpendTotal_InvalidNewTime();
    /// A drag on the current time started.
    /// Dragging on the current time scrubs it, each frame reported with
    /// ViewEditableTimeSpendTotal_NewTimeValue: started once the pointer has travelled, finished on
    /// release or Escape, with whether the time differs from the one before the press.
    void scrub_started();
    /// The drag ended; changed tells whether the time moved.
    void scrub_finished(bool changed);

public Q_SLOTS:
    /// A click on the current time starts typing one; a Ctrl-click on either time steps the display mode.
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Opens the display mode menu on a right click.
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);
    /// Switches to the display mode of the menu entry tag.
    void act_context_menu_time_mode(uint32_t tag);
    /// Takes presses in the entry; does nothing.
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Reads the typed time.
    void ViewTextEntry_EndEdit(uint32_t senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    TimeDisplayMode effective_mode() const;
    void show_total();
    void show_time();
    void place_children();

    // A time typed in the current display mode, as a frame number or, with `offset`, a count of
    // frames to move by.
    uint32_t typed_frames(const QString& text, const TimecodeFields& fields, bool offset) const;
    // Scrubbing the current time: one frame per 2 pixels, Shift a tenth, Ctrl a second.
    void create_scrub();

    std::unique_ptr<ViewEditableTimeSpendTotalPrivate> const d;
};
