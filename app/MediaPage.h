#pragma once

#include "GalleryPage.h"

#include <QList>
#include <QPointer>

class QTimer;
class SweepToneGenerator;
class ViewAudioMeterRedClip;
class ViewBtnMuteSolo;
class ViewBtnRunPauseStopProcess;
class ViewBtnText;
class ViewCombobox;
class ViewEditableTimeSpendTotal;
class ViewEntryTimecode;
class ViewItemsSubMenu;
class ViewLabel;
class ViewLevelMeter;
class ViewLoudnessMeter;
class ViewProgress;
class ViewTaskProgressBar;
class ViewVolumeControls;

// Time and media, owned the way a player would own them: a timecode entry, a position read-out
// that moves to the times typed into it, a volume strip with its clip indicator, mute/solo channel
// buttons, and run/pause/stop steering a simulated task whose progress moves a bar.
class MediaPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit MediaPage(QWidget* parent);
    ~MediaPage() override;

    static constexpr int taskTickMs = 40;

    ViewEntryTimecode* timecodeEntry = nullptr;
    ViewCombobox* entryRate = nullptr;  // the timecode entry's frame rate
    ViewEditableTimeSpendTotal* position = nullptr;
    ViewVolumeControls* volume = nullptr;
    ViewAudioMeterRedClip* clip = nullptr;
    QList<ViewBtnMuteSolo*> channelButtons;
    ViewBtnRunPauseStopProcess* process = nullptr;
    ViewTaskProgressBar* progress = nullptr;
    ViewProgress* thinProgress = nullptr;
    ViewBtnText* newTask = nullptr;
    ViewLevelMeter* meter = nullptr;
    SweepToneGenerator* toneGenerator = nullptr;
    ViewLoudnessMeter* loudness = nullptr;  // fed by the same generator
    ViewCombobox* loudnessTarget = nullptr;

protected:
    void build() override;
    int place(int width, int visibleHeight) override;

private:
    void build_time();
    void build_entry_rate();
    void open_rate_menu();
    // The combo box's menu over the window, kept in `menu` while open; a choice goes to `apply`.
    void open_menu(ViewCombobox* box, QPointer<ViewItemsSubMenu>& menu, uint32_t tag, void (MediaPage::*apply)(int32_t));
    void apply_entry_rate(int32_t index);
    void build_audio();
    void build_task();
    void build_meter();
    void build_loudness();
    void apply_loudness_target(int32_t index);
    void move_to(int64_t frame);
    void set_task_state(uint32_t state);
    void advance_task();

    QList<ViewLabel*> captions;
    ViewLabel* meterCaption = nullptr;
    QTimer* taskTimer = nullptr;
    QPointer<ViewItemsSubMenu> rateMenu;  // over the window while open
    ViewLabel* loudnessCaption = nullptr;
    QPointer<ViewItemsSubMenu> targetMenu;
    uint32_t taskPercent = 0;
};
