#include "ViewBtnRunPauseStopProcess.h"

#include "LanguageChangeHook_p.h"
#include "ViewBtnImage.h"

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
{
    setGeometry(geometry);
    const int side = std::max(0, std::min(geometry.height(), (geometry.width() - buttonGap) / 2));
    const int y = (geometry.height() - side) / 2;

    playPauseButton = new ViewBtnImage(this, QRect(0, y, side, side),
                                       QStringList{":/Rsc/RESSOURCES_UI/PROCESS_PLAY.png",
                                                   ":/Rsc/RESSOURCES_UI/PROCESS_PAUSE.png"});
    playPauseButton->senderTag = playPauseTag;
    // The picture follows the task state, never the press.
    playPauseButton->pressStyle = pressDipOnly;

    stopButton = new ViewBtnImage(this, QRect(side + buttonGap, y, side, side),
                                  QString(":/Rsc/RESSOURCES_UI/PROCESS_STOP.png"));
    stopButton->senderTag = stopTag;
    LanguageChangeHook::keep_translated(this, [this] {
        playPauseButton->setToolTip(tr("Run/Pause"));
        //: Tooltip of the button that stops the task
        stopButton->setToolTip(tr("Stop"));
    });

    for (ViewBtnImage* button : {playPauseButton, stopButton})
        connect(button, &ViewBtnImage::ViewBtnImage_Clic, this, &ViewBtnRunPauseStopProcess::ViewBtnImage_Clic);
    builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ViewBtnRunPauseStopProcess::set_task_state(uint32_t state)
{
    taskState = state;
    const uint32_t image = state == Running ? imagePause : imagePlay;
    if (image != playPauseButton->image_index())
        playPauseButton->set_image_index(image, true);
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
    switch (taskState) {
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
    switch (taskState) {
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
    default:
        log_invalid_state();
        break;
    }
}

void ViewBtnRunPauseStopProcess::log_invalid_state() const
{
    qCDebug(lcOstrevane, "WARNING (DEV) : Invalid state play pause stop : %lu", static_cast<unsigned long>(taskState));
}

QSize ViewBtnRunPauseStopProcess::sizeHint() const
{
    return builtSize;
}

QSize ViewBtnRunPauseStopProcess::minimumSizeHint() const
{
    return builtSize;
}
