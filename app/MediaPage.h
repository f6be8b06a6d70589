#pragma once

#include "GalleryPage.h"

#include <QList>

class QTimer;
class ViewAudioMeterRedClip;
class ViewBtnMuteSolo;
class ViewBtnRunPauseStopProcess;
class ViewBtnText;
class ViewLabel;
class ViewSlider;
class ViewSliderFloat;
class ViewTaskProgressBar;
class ViewVolumeControls;

// Sliders, a volume strip with its clip indicator, mute/solo channel buttons, and run/pause/stop
// steering a simulated task whose progress moves a bar.
class MediaPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit MediaPage(QWidget* parent);
    void relayout() override;

    static constexpr int taskTickMs = 40;

private:
    void build_sliders();
    void build_audio();
    void build_task();
    void set_task_state(uint32_t state);
    void advance_task();

    QList<ViewLabel*> captions;
    ViewSlider* slider = nullptr;
    ViewSliderFloat* sliderFloat = nullptr;
    ViewVolumeControls* volume = nullptr;
    ViewAudioMeterRedClip* clip = nullptr;
    QList<ViewBtnMuteSolo*> channelButtons;
    ViewBtnRunPauseStopProcess* process = nullptr;
    ViewTaskProgressBar* progress = nullptr;
    ViewBtnText* newTask = nullptr;
    QTimer* taskTimer = nullptr;
    uint32_t taskPercent = 0;
};
