#include "MediaPage.h"

#include "ViewAudioMeterRedClip.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewTaskProgressBar.h"
#include "ViewVolumeControls.h"

#include <QTimer>

namespace {

constexpr int margin = 10;
constexpr int captionHeight = 22;
constexpr int rowGap = 16;
constexpr int channelCount = 4;
constexpr int channelButtonSize = 20;

// The simulated task's own finished states.
constexpr uint32_t taskStopped = 6;
constexpr uint32_t taskEnded = 8;

}  // namespace

MediaPage::MediaPage(QWidget* parent)
    : GalleryPage(parent)
{
    build_sliders();
    build_audio();
    build_task();
}

void MediaPage::build_sliders()
{
    captions.append(new ViewLabel(this, QRect(), tr("Sliders (Ctrl+click resets, arrows, Page Up/Down, Home/End, wheel)"), 1));

    slider = new ViewSlider(this, QRect(0, 0, 85, 11), 0, 100, 50);
    slider->senderTag = 1;
    connect(slider, &ViewSlider::ViewSlider_Changed, this, [this](uint32_t tag, uint32_t value) {
        emit event_logged(QStringLiteral("ViewSlider_Changed tag=%1 value=%2").arg(tag).arg(static_cast<int32_t>(value)));
    });

    sliderFloat = new ViewSliderFloat(this, QRect(0, 0, 85, 11), -1.0f, 1.0f, 0.0f);
    sliderFloat->senderTag = 2;
    connect(sliderFloat, &ViewSliderFloat::ViewSliderFloat_Changed, this, [this](uint32_t tag, float value) {
        emit event_logged(QStringLiteral("ViewSliderFloat_Changed tag=%1 value=%2").arg(tag).arg(value));
    });
}

void MediaPage::build_audio()
{
    captions.append(new ViewLabel(this, QRect(), tr("Volume (Ctrl+click on the percentage resets) and clip indicator"), 1));

    volume = new ViewVolumeControls(this, QRect(0, 0, 180, 32));
    clip = new ViewAudioMeterRedClip(this, QRect(0, 0, 12, 12));
    connect(volume, &ViewVolumeControls::viewVolumeGainChanged, this, [this](float gainDb) {
        emit event_logged(QStringLiteral("viewVolumeGainChanged gainDb=%1").arg(gainDb));
        // Anything above unity gain would clip a full-scale signal.
        clip->set_clipped(gainDb > 0.0f);
    });
    connect(volume, &ViewVolumeControls::viewVolumeMuted, this, [this] {
        emit event_logged(QStringLiteral("viewVolumeMuted"));
        clip->set_clipped(false);
    });

    captions.append(new ViewLabel(this, QRect(), tr("Channels: mute and solo"), 1));
    for (uint32_t channel = 1; channel <= channelCount; ++channel) {
        for (uint32_t solo : {0u, 1u}) {
            auto* button = new ViewBtnMuteSolo(this, QRect(0, 0, channelButtonSize, channelButtonSize), channel, solo);
            button->resize(channelButtonSize, channelButtonSize);
            connect(button, &ViewBtnMuteSolo::viewBtnMuteChanged, this, [this, button](uint32_t channelNum) {
                emit event_logged(QStringLiteral("viewBtnMuteChanged channel=%1 on=%2").arg(channelNum).arg(button->is_on()));
            });
            connect(button, &ViewBtnMuteSolo::viewBtnSoloChanged, this, [this, button](uint32_t channelNum) {
                emit event_logged(QStringLiteral("viewBtnSoloChanged channel=%1 on=%2").arg(channelNum).arg(button->is_on()));
            });
            channelButtons.append(button);
        }
    }
    // The last channel shows a button that ignores clicks.
    channelButtons.last()->set_on(true);
    channelButtons.last()->set_enabled(false);
}

void MediaPage::build_task()
{
    captions.append(new ViewLabel(this, QRect(), tr("Task: run, pause, stop"), 1));

    process = new ViewBtnRunPauseStopProcess(this, QRect(0, 0, 70, 32));
    process->senderTag = 3;
    progress = new ViewTaskProgressBar(this, QRect(0, 0, 240, 28));
    newTask = new ViewBtnText(this, QRect(0, 0, 90, 26), tr("New task"));
    newTask->set_default_colors();
    newTask->senderTag = 4;

    taskTimer = new QTimer(this);
    taskTimer->setInterval(taskTickMs);
    connect(taskTimer, &QTimer::timeout, this, &MediaPage::advance_task);

    connect(process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_play, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewBtnRunPauseStopProcess_clic_play tag=%1").arg(tag));
        set_task_state(ViewBtnRunPauseStopProcess::Running);
    });
    connect(process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_pause, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewBtnRunPauseStopProcess_clic_pause tag=%1").arg(tag));
        set_task_state(ViewBtnRunPauseStopProcess::Paused);
    });
    connect(process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_stop, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewBtnRunPauseStopProcess_clic_stop tag=%1").arg(tag));
        set_task_state(taskStopped);
    });
    connect(newTask, &ViewBtnText::ViewBtnText_Clic, this, [this](uint32_t tag, Qt::KeyboardModifiers flags) {
        emit event_logged(QStringLiteral("ViewBtnText_Clic tag=%1 flags=%2").arg(tag).arg(flags.toInt()));
        taskPercent = 0;
        progress->set_percent(0);
        set_task_state(ViewBtnRunPauseStopProcess::InQueue);
    });
}

void MediaPage::set_task_state(uint32_t state)
{
    process->set_task_state(state);
    if (state == ViewBtnRunPauseStopProcess::Running)
        taskTimer->start();
    else
        taskTimer->stop();
}

void MediaPage::advance_task()
{
    taskPercent = qMin<uint32_t>(taskPercent + 1, 100);
    progress->set_percent(taskPercent);
    if (taskPercent == 100)
        set_task_state(taskEnded);
}

void MediaPage::relayout()
{
    const int captionWidth = qMax(100, width() - 2 * margin);
    int y = margin;
    auto place_caption = [&](int index) {
        captions[index]->setGeometry(margin, y, captionWidth, captionHeight);
        y += captionHeight + 4;
    };

    place_caption(0);
    slider->move(margin, y);
    sliderFloat->move(margin + 85 + 2 * margin, y);
    y += 11 + rowGap;

    place_caption(1);
    volume->move(margin, y);
    clip->move(margin + volume->width() + margin, y + (volume->height() - clip->height()) / 2);
    y += volume->height() + rowGap;

    place_caption(2);
    int x = margin;
    for (int i = 0; i < channelButtons.size(); ++i) {
        channelButtons[i]->move(x, y);
        // A small gap inside a channel's pair, a wider one between channels.
        x += channelButtonSize + (i % 2 == 0 ? 2 : 12);
    }
    y += channelButtonSize + rowGap;

    place_caption(3);
    process->move(margin, y);
    progress->move(margin + process->width() + margin, y + 2);
    newTask->move(progress->x() + progress->width() + margin, y + 3);
}
