/*
 * Shows a play/pause button and a stop button, and turns their clicks into requests to the owner
 * of a task. Both buttons feed one slot, which tells them apart by an internal tag and then
 * consults the stored task state to pick the signal to emit, or just to log the click. The state
 * comes in through set_task_state(), which also selects the play or pause picture. Requests carry
 * the control's own senderTag, not the tag of the inner button.
 */
#include "ViewBtnRunPauseStopProcess.h"

#include "LanguageChangeHook_p.h"
#include "MemberWrite_p.h"
#include "ViewBtnImage.h"
#include "ViewBtnRunPauseStopProcess_p.h"

#include "ToolkitLog_p.h"
#include <algorithm>

namespace {
constexpr uint32_t playPauseTag = 1;
constexpr uint32_t stopTag = 2;
constexpr uint32_t imagePlay = 0;
constexpr uint32_t imagePause = 1;
constexpr int buttonGap = 6;
constexpr int pressDipOnly = 2;
}  // namespace

ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewBtnRunPauseStopProcessPrivate>())
{
    setGeometry(geometry);
    // The side is limited by the height and by half the width left after the gap. A 70x32
    // rectangle gives min(32, 32) = 32, with stop at x = 38; 50x32 gives 22, centred at y = 5. A
    // width too small for the gap would go negative, hence the floor of 0.
    const int side = std::max(0, std::min(geometry.height(), (geometry.width() - buttonGap) / 2));
    const int y = (geometry.height() - side) / 2;

    d->playPauseButton = new ViewBtnImage(this, QRect(0, y, side, side),
                                       QStringList{":/Rsc/RESSOURCES_UI/PROCESS_PLAY.png",
                                                   ":/Rsc/RESSOURCES_UI/PROCESS_PAUSE.png"});
    d->playPauseButton->senderTag = playPauseTag;
    // The picture follows the task state, never the press.
    d->playPauseButton->pressStyle = pressDipOnly;

    d->stopButton = new ViewBtnImage(this, QRect(side + buttonGap, y, side, side),
                                  QString(":/Rsc/RESSOURCES_UI/PROCESS_STOP.png"));
    d->stopButton->senderTag = stopTag;
    // tr() is evaluated inside the lambda, so each run picks up the language then in force.
    LanguageChangeHook::keep_translated(this, [this] {
        d->playPauseButton->setToolTip(tr("Run/Pause"));
        //: Tooltip of the button that stops the task
        d->stopButton->setToolTip(tr("Stop"));
    });

    for (ViewBtnImage* button : {d->playPauseButton, d->stopButton})
        connect(button, &ViewBtnImage::ViewBtnImage_Clic, this, &ViewBtnRunPauseStopProcess::ViewBtnImage_Clic);
    // The buttons are placed only here, so both size hints keep reporting this size and the Fixed
    // policy holds layouts to it.
    d->builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ViewBtnRunPauseStopProcess::~ViewBtnRunPauseStopProcess() = default;

void ViewBtnRunPauseStopProcess::set_task_state(uint32_t state)
{
    const bool moved = state != d->taskState;
    // Stored before the signal goes out, so a slot that reads task_state() gets the new value.
    d->taskState = state;
    const uint32_t image = state == Running ? imagePause : imagePlay;
    // Going from InQueue to Paused keeps the play picture, yet still counts as a move and is
    // announced below.
    if (image != d->playPauseButton->image_index())
        d->playPauseButton->set_image_index(image, true);
    if (moved)
        emit taskStateChanged(static_cast<TaskState>(state));
}

uint32_t ViewBtnRunPauseStopProcess::task_state() const
{
    return d->taskState;
}

ViewBtnRunPauseStopProcess::TaskState ViewBtnRunPauseStopProcess::taskState() const
{
    return static_cast<TaskState>(d->taskState);
}

void ViewBtnRunPauseStopProcess::setTaskState(TaskState state)
{
    set_task_state(state);
}

void ViewBtnRunPauseStopProcess::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewBtnRunPauseStopProcess::senderTagChanged);
}

void ViewBtnRunPauseStopProcess::ViewBtnImage_Clic(uint32_t buttonTag, Qt::KeyboardModifiers)
{
    if (buttonTag == playPauseTag)
        clic_play_pause();
    else if (buttonTag == stopTag)
        clic_stop();
    else
        qCDebug(lcOstrevane, "WARNING : Unknown sender tag run play pause stop : %lu", static_cast<unsigned long>(buttonTag));
}

void ViewBtnRunPauseStopProcess::clic_play_pause()
{
    qCDebug(lcOstrevane, "Clic play pause");
    // Emitting leaves the state untouched: a second click before the owner reports Running sends
    // play again.
    switch (d->taskState) {
    case InQueue:
    case Paused:
        qCDebug(lcOstrevane, "Send commande play");
        emit ViewBtnRunPauseStopProcess_clic_play(senderTag);
        break;
    case Running:
        qCDebug(lcOstrevane, "Send commande pause");
        emit ViewBtnRunPauseStopProcess_clic_pause(senderTag);
        break;
    case Cancelled:
    case Stopped:
    case Ended:
    case Failed:
        qCDebug(lcOstrevane, "DEV : Clic play pause in cancel stop");
        break;
    default:
        log_invalid_state();
        break;
    }
}

void ViewBtnRunPauseStopProcess::clic_stop()
{
    qCDebug(lcOstrevane, "Clic play stop");
    // Unlike play, stop is not offered for a task still InQueue; that click is only logged.
    switch (d->taskState) {
    case Running:
    case Paused:
        qCDebug(lcOstrevane, "Send commande stop");
        emit ViewBtnRunPauseStopProcess_clic_stop(senderTag);
        break;
    case InQueue:
    case Cancelled:
    case Stopped:
    case Ended:
    case Failed:
        qCDebug(lcOstrevane, "DEV : Clic stop in queue, cancel, or end");
        break;
    // Reached by numbers outside the enum, such as 5, which set_task_state() stores unchecked.
    default:
        log_invalid_state();
        break;
    }
}

void ViewBtnRunPauseStopProcess::log_invalid_state() const
{
    qCDebug(lcOstrevane, "WARNING (DEV) : Invalid state play pause stop : %lu", static_cast<unsigned long>(d->taskState));
}

QSize ViewBtnRunPauseStopProcess::sizeHint() const
{
    return d->builtSize;
}

QSize ViewBtnRunPauseStopProcess::minimumSizeHint() const
{
    return d->builtSize;
}
