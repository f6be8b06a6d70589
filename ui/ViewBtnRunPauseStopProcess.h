#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewBtnRunPauseStopProcessPrivate;

/// Play/pause and stop buttons for a long-running task.
///
/// Play/pause and stop buttons for a long-running task. Clicks become play, pause or stop requests
/// according to the task state the owner stores with set_task_state(); the widget never changes that
/// state itself. The play/pause picture follows the state: pause while running, play otherwise.
class OSTREVANE_TOOLKIT_EXPORT ViewBtnRunPauseStopProcess : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(TaskState taskState READ taskState WRITE setTaskState NOTIFY taskStateChanged)

public:
    /// Task states as the owner reports them. The finished ones (cancelled, stopped, ended, failed)
    /// ignore both buttons; 1, 5 and 9 or more are not valid.
    enum TaskState : uint32_t {
        InQueue = 0,
        Running = 2,
        Paused = 3,
        Cancelled = 4,
        Stopped = 6,
        Ended = 7,
        Failed = 8,
    };
    Q_ENUM(TaskState)

    /// Creates the control at geometry (pixels, in the parent's coordinates), owned by parent.
    /// Two square buttons side by side, as tall as the rectangle allows.
    explicit ViewBtnRunPauseStopProcess(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 70, 32));
    ~ViewBtnRunPauseStopProcess() override;

    /// Tag carried by this control's signals.
    uint32_t senderTag = 0;

    /// Takes the task's TaskState: the first button shows pause while Running, play otherwise.
    /// Any number is kept, the invalid ones too (clicks then report them).
    void set_task_state(uint32_t state);
    /// The TaskState shown.
    uint32_t task_state() const;

    /// The TaskState shown.
    TaskState taskState() const;
    /// set_task_state; taskStateChanged when the state moved.
    void setTaskState(TaskState state);
    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Takes the clicks of the two buttons.
    void ViewBtnImage_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

Q_SIGNALS:
    /// The play/pause button was clicked while the task is InQueue or Paused: start or resume it.
    void ViewBtnRunPauseStopProcess_clic_play(uint32_t senderTag);
    /// The play/pause button was clicked while the task is Running: pause it.
    void ViewBtnRunPauseStopProcess_clic_pause(uint32_t senderTag);
    /// The stop button was clicked while the task is Running or Paused: stop it.
    void ViewBtnRunPauseStopProcess_clic_stop(uint32_t senderTag);
    /// The task state moved, through set_task_state or the property.
    void taskStateChanged(ViewBtnRunPauseStopProcess::TaskState state);
    /// senderTag was set to another tag through setSenderTag.
    void senderTagChanged(uint32_t senderTag);

private:
    void clic_play_pause();
    void clic_stop();
    void log_invalid_state() const;

    std::unique_ptr<ViewBtnRunPauseStopProcessPrivate> const d;
};
