/*
 * Builds a page of time and media widgets and does the work an application would do behind them.
 * The widgets report the user's wishes by signals; the handlers here decide on the result and
 * write it back, a typed time through move_to and a click on the run button through
 * set_task_state. Combo box choices are indexes into the tables at the top, picked in the menu
 * from open_menu and carried out by an apply method that updates the box and the widget it
 * controls together. The build steps depend on their order, and place arranges the result for a
 * given width.
 */
#include "MediaPage.h"

#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "PageFlow.h"
#include "SweepToneGenerator.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewBtnText.h"
#include "ViewCombobox.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewEntryTimecode.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewLevelMeter.h"
#include "ViewLoudnessMeter.h"
#include "ViewProgress.h"
#include "ViewTaskProgressBar.h"
#include "ViewVolumeControls.h"

#include <QTimer>
#include <iterator>

namespace {

constexpr int channelCount = 4;
constexpr int channelButtonSize = 20;
constexpr uint32_t rate = 25;
constexpr uint32_t totalFrames = rate * 7200;

// The simulated task's own finished states.
constexpr uint32_t taskStopped = 6;
constexpr uint32_t taskEnded = 8;

// Plain enums: the translation tools lose the class context after an enum with a base type.
enum Tag { timecodeTag = 1, processTag = 3, newTaskTag = 4, meterTag = 5, entryRateTag = 6, loudnessTag = 7, loudnessTargetTag = 8 };

// The timecode entry's rates, in the rate box's order.
struct EntryRate
{
    const char* name;
    FrameRate rate;
    bool dropFrame;
};
constexpr EntryRate entryRates[] = {
    {"23.976", {24000, 1001}, false}, {"24", {24, 1}, false},       {"25", {25, 1}, false},
    {"29.97 DF", {30000, 1001}, true}, {"29.97", {30000, 1001}, false}, {"30", {30, 1}, false},
    {"50", {50, 1}, false},           {"59.94 DF", {60000, 1001}, true}, {"60", {60, 1}, false},
};
// An index into entryRates, here the "25" row; it has to move along if a row is inserted before
// that one.
constexpr int32_t defaultEntryRate = 2;

// The loudness meter's targets, in the target box's order.
struct LoudnessTarget
{
    const char* name;
    double lufs;
};
// The names are only marked here and translated by tr at run time. The context has to stay
// "MediaPage", the class whose tr is called, or the lookup finds nothing.
constexpr LoudnessTarget loudnessTargets[] = {
    {QT_TRANSLATE_NOOP("MediaPage", "EBU R 128: -23 LUFS"), -23.0},
    {QT_TRANSLATE_NOOP("MediaPage", "ATSC A/85: -24 LKFS"), -24.0},
    {QT_TRANSLATE_NOOP("MediaPage", "Streaming: -16 LUFS"), -16.0},
};

}  // namespace

MediaPage::MediaPage(QWidget* parent)
    : GalleryPage(parent)
{
}

// A menu that was closed or went with the window is already deleted; its QPointer then reads as
// null, and deleting null does nothing.
MediaPage::~MediaPage()
{
    // The menus are children of the window, not of the page: they would outlive their owner.
    delete rateMenu.data();
    delete targetMenu.data();
}

// build_loudness takes the generator that build_meter creates, so it has to follow it. The first
// three steps append to captions in the order place reads them by number: 0 and 1 for time, 2 and
// 3 for audio, 4 for the task. A caption added among them shifts those numbers.
void MediaPage::build()
{
    build_time();
    build_audio();
    build_task();
    build_meter();
    build_loudness();
}

void MediaPage::build_time()
{
    captions.append(add_caption([] { return tr("Timecode entry: type 1:2:3:4, 90:00 or 1;2;3;4 and press Return"); }));
    timecodeEntry = new ViewEntryTimecode(content(), QRect(0, 0, 200, 26));
    timecodeEntry->senderTag = timecodeTag;
    keep_translated([this] { timecodeEntry->setAccessibleName(tr("Timecode")); });
    timecodeEntry->set_text(QStringLiteral("00:00:00:00"));
    log_signals(timecodeEntry, [this] {
        return QStringLiteral("text=%1 frame=%2").arg(timecodeEntry->text()).arg(timecodeEntry->frame());
    });
    build_entry_rate();

    captions.append(add_caption([] { return tr("Position at 25 fps, timecode from 01:00:00:00. Ctrl-click or right-click to "
                                   "change the display; click the current time to type a time, or +10 / -1:00 "
                                   "to move by an offset; drag it sideways to scrub (Shift: frame by frame, "
                                   "Ctrl: by seconds)"); }));
    position = new ViewEditableTimeSpendTotal(content(), QRect(0, 0, 320, 26));
    position->set_frame_rate(float(rate), FrameRate{rate, 1});
    position->set_start_offset(rate * 3600);
    position->set_total_value(totalFrames);
    position->set_time_value(rate * 3602 + 11);
    log_signals(position);
    connect(position, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValue, this,
            [this](uint32_t frame) { move_to(frame); });
    // An offset may lead below zero: from frame 90061, -100000 gives -9939 in signed arithmetic,
    // which move_to turns into 0.
    connect(position, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValueByOffset, this,
            [this](int64_t offset) { move_to(int64_t(position->currentFrames) + offset); });
}

void MediaPage::build_entry_rate()
{
    entryRate = new ViewCombobox(content(), QRect(0, 0, 110, 26));
    entryRate->senderTag = entryRateTag;
    // The entries are added in table order, so that the index reported by the menu is also the row
    // apply_entry_rate reads.
    for (const EntryRate& rate : entryRates)
        entryRate->dataSource->add_item(QString::fromLatin1(rate.name));
    log_signals(entryRate);
    connect(entryRate, &ViewCombobox::ViewCombobox_Clic, this, &MediaPage::open_rate_menu);
    apply_entry_rate(defaultEntryRate);
}

void MediaPage::open_rate_menu()
{
    open_menu(entryRate, rateMenu, entryRateTag, &MediaPage::apply_entry_rate);
}

// Serves both combo boxes. The menu shows the box's own data source and answers by signal: a
// choice calls apply with its index and then closes the menu, a cancel just closes it. The page is
// the context object of both connections, so they end with the page.
void MediaPage::open_menu(ViewCombobox* box, QPointer<ViewItemsSubMenu>& menu, uint32_t tag, void (MediaPage::*apply)(int32_t))
{
    // Stays non-null until the menu is really deleted, so a second click cannot stack another one
    // on top, not even between hiding and the deferred deletion.
    if (menu)
        return;
    QWidget* window = box->window();
    auto* opened = new ViewItemsSubMenu(window, QRect(0, 0, window->width(), window->height()), box->dataSource);
    menu = opened;
    opened->senderTag = tag;
    opened->src_obj_tag = QStringLiteral("MediaPage");
    log_signals(opened);
    // This runs inside a signal sent by the menu itself, so deleting the menu here would destroy
    // the sender in mid-emission. Hiding takes it off the screen at once; deleteLater frees it
    // once control is back in the event loop.
    const auto close = [opened] {
        opened->hide();
        opened->deleteLater();
    };
    // The index arrives unsigned; a value too large for int32_t, such as 4294967295, becomes
    // negative (-1) and is turned away by the range check in the apply methods.
    connect(opened, &ViewItemsSubMenu::viewItemsSubMenuClose, this, [this, apply, close](const QString&, uint32_t, uint index) {
        (this->*apply)(static_cast<int32_t>(index));
        close();
    });
    connect(opened, &ViewItemsSubMenu::viewItemsSubMenuCancel, this, close);
    opened->show();
}

void MediaPage::apply_entry_rate(int32_t index)
{
    // An index outside the table changes nothing, so box and entry keep agreeing. Index 3 selects
    // 30000/1001 with the drop-frame flag, index 4 the same rate without it.
    if (index < 0 || index >= int32_t(std::size(entryRates)))
        return;
    entryRate->set_current_index(index);
    timecodeEntry->set_frame_rate(entryRates[index].rate, entryRates[index].dropFrame);
}

void MediaPage::move_to(int64_t frame)
{
    // Both bounds are inclusive: -50 becomes 0 and 200000 becomes 180000 (25 * 7200). The clamp
    // has to come before the cast, which would turn a negative frame into a huge unsigned one.
    position->set_time_value(static_cast<uint32_t>(qBound<int64_t>(0, frame, totalFrames)));
}

void MediaPage::build_audio()
{
    captions.append(add_caption([] { return tr("Volume (Ctrl+click on the percentage resets) and clip indicator"); }));
    volume = new ViewVolumeControls(content(), QRect(0, 0, 180, 32));
    keep_translated([this] { volume->setAccessibleName(tr("Volume")); });
    clip = new ViewAudioMeterRedClip(content(), QRect(0, 0, 12, 12));
    log_signals(volume);
    log_signals(clip);
    connect(volume, &ViewVolumeControls::viewVolumeGainChanged, this, [this](float gainDb) {
        // Anything above unity gain would clip a full-scale signal.
        clip->set_clipped(gainDb > 0.0f);
    });
    connect(volume, &ViewVolumeControls::viewVolumeMuted, this, [this] { clip->set_clipped(false); });

    captions.append(add_caption([] { return tr("Channels: mute and solo (the last channel is disabled)"); }));
    // Gives eight buttons in the order mute 1, solo 1, mute 2, solo 2 and so on; place relies on
    // it when it spaces them by even and odd index.
    for (uint32_t channel = 1; channel <= channelCount; ++channel) {
        for (uint32_t solo : {0u, 1u}) {
            auto* button = new ViewBtnMuteSolo(content(), QRect(0, 0, channelButtonSize, channelButtonSize), channel, solo);
            button->resize(channelButtonSize, channelButtonSize);
            log_signals(button, [button] { return QStringLiteral("on=%1").arg(SignalLogger::bool_text(button->is_on())); });
            channelButtons.append(button);
        }
    }
    channelButtons.last()->set_on(true);
    channelButtons.last()->set_enabled(false);
}

void MediaPage::build_task()
{
    captions.append(add_caption([] { return tr("Task: run, pause, stop; New task queues another"); }));
    process = new ViewBtnRunPauseStopProcess(content(), QRect(0, 0, 70, 32));
    process->senderTag = processTag;
    log_signals(process);
    progress = new ViewTaskProgressBar(content(), QRect(0, 0, 200, 28));
    keep_translated([this] { progress->setAccessibleName(tr("Task progress")); });
    thinProgress = new ViewProgress(content(), QRect(0, 0, 200, 6));
    keep_translated([this] { thinProgress->setAccessibleName(tr("Progress")); });
    // Only change notifications, which the log leaves out; watched so that none is missed later.
    log_signals(progress);
    log_signals(thinProgress);
    newTask = new ViewBtnText(content(), QRect(0, 0, 90, 26));
    newTask->set_default_colors();
    keep_translated([this] {
        newTask->set_text(tr("New task"));
        newTask->resize(qMax(90, newTask->sizeHint().width()), newTask->height());  // longer words in some languages
    });
    newTask->senderTag = newTaskTag;
    log_signals(newTask);

    taskTimer = new QTimer(this);
    taskTimer->setInterval(taskTickMs);
    connect(taskTimer, &QTimer::timeout, this, &MediaPage::advance_task);

    // Pause and stop leave taskPercent alone, so a task that is run again carries on from where it
    // was.
    connect(process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_play, this,
            [this] { set_task_state(ViewBtnRunPauseStopProcess::Running); });
    connect(process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_pause, this,
            [this] { set_task_state(ViewBtnRunPauseStopProcess::Paused); });
    connect(process, &ViewBtnRunPauseStopProcess::ViewBtnRunPauseStopProcess_clic_stop, this,
            [this] { set_task_state(taskStopped); });
    // The one place that sets the percentage back to 0. InQueue also stops the timer, so a task
    // replaced while running waits at 0 until it is run.
    connect(newTask, &ViewBtnText::ViewBtnText_Clic, this, [this] {
        taskPercent = 0;
        progress->set_percent(0);
        thinProgress->set_fraction(0.0f);
        set_task_state(ViewBtnRunPauseStopProcess::InQueue);
    });
}

// The task's state changes only through here, so that button and timer stay in step: the timer
// runs in the Running state and stops in any other.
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
    // One step per 40 ms tick, so 0 to 100 takes about four seconds. A step from 37 puts 38 on the
    // bar and 0.38 on the thin one. The cap matters when a task is run again at 100: it ends once
    // more instead of counting on.
    taskPercent = qMin<uint32_t>(taskPercent + 1, 100);
    progress->set_percent(taskPercent);
    thinProgress->set_fraction(taskPercent / 100.0f);
    if (taskPercent == 100)
        set_task_state(taskEnded);
}

void MediaPage::build_meter()
{
    meterCaption = add_caption([] { return tr("Level meter: a tone sweeping in level with a clipping burst every 5 s; click a "
                                  "red clip light to clear it, Alt-click clears both"); });
    meter = new ViewLevelMeter(content(), QRect(0, 0, 60, 180));
    meter->senderTag = meterTag;
    log_signals(meter);
    toneGenerator = new SweepToneGenerator(meter);
}

void MediaPage::build_loudness()
{
    loudnessCaption = add_caption([] { return tr("Loudness meter: the same tone, measured to EBU R 128 against the target chosen; "
                                     "the light shows true peaks over -1 dBTP, Reset starts the measurement again"); });
    loudnessTarget = new ViewCombobox(content(), QRect(0, 0, 190, 26));
    loudnessTarget->senderTag = loudnessTargetTag;
    for (const LoudnessTarget& target : loudnessTargets) {
        // The entry starts empty and gets its text from the callback, which keeps the raw item
        // pointer, so the entries must stay in the data source as long as the page can be
        // retranslated.
        DataItemMenu* item = loudnessTarget->dataSource->add_item(QString());
        keep_translated([item, name = target.name] { item->text = tr(name); });
    }
    log_signals(loudnessTarget);
    connect(loudnessTarget, &ViewCombobox::ViewCombobox_Clic, this,
            [this] { open_menu(loudnessTarget, targetMenu, loudnessTargetTag, &MediaPage::apply_loudness_target); });
    loudness = new ViewLoudnessMeter(content(), QRect(0, 0, 320, 180));
    loudness->senderTag = loudnessTag;
    log_signals(loudness);
    toneGenerator->also_feed(loudness);
    apply_loudness_target(0);
    // The box shows its choice's text as it was when chosen.
    keep_translated([this] { loudnessTarget->set_current_index(loudnessTarget->currentIndex); });
}

void MediaPage::apply_loudness_target(int32_t index)
{
    if (index < 0 || index >= int32_t(std::size(loudnessTargets)))
        return;
    loudnessTarget->set_current_index(index);
    loudness->setTarget(loudnessTargets[index].lufs);
}

int MediaPage::place(int width, int)
{
    // The meters go beside the controls when both fit, so that the page shows whole at the
    // window's start size; in a narrower window they follow below.
    const int inner = width - 2 * margin;
    // The controls' widest row that does not wrap (the task row wraps onto a second line).
    const int controlsWidth = timecodeEntry->width() + PageFlow::gap + entryRate->width();
    const int metersWidth = meter->width() + PageFlow::gap + loudness->width();
    // With the sizes the widgets are built with, the controls take 200 + 10 + 110 = 320 and the
    // meters 60 + 10 + 320 = 390; with a double gap of 20, two columns need an inner width of 730.
    // At 800 the left column gets 800 - 390 - 20 = 390; at 700 the meters go below.
    const bool besides = inner >= controlsWidth + 2 * PageFlow::gap + metersWidth;
    const int leftWidth = besides ? inner - metersWidth - 2 * PageFlow::gap : inner;

    PageFlow flow(margin, margin, leftWidth);
    flow.caption(captions[0]);
    flow.row({timecodeEntry, entryRate});
    flow.caption(captions[1]);
    position->resize(qMin(320, flow.width()), position->height());
    flow.row({position});

    flow.caption(captions[2]);
    flow.row({volume, clip});
    // The indicator sits on the strip's middle line.
    clip->move(clip->x(), volume->y() + (volume->height() - clip->height()) / 2);

    flow.caption(captions[3]);
    int x = flow.left();
    // Placed by hand, because a row has a single spacing. The offsets run 0, 22, 54, 76 and so on
    // up to 184, so the strip is 204 wide and does not wrap.
    for (int i = 0; i < channelButtons.size(); ++i) {
        channelButtons[i]->move(x, flow.top());
        // A small gap inside a channel's pair, a wider one between channels.
        x += channelButtonSize + (i % 2 == 0 ? 2 : 12);
    }
    // The flow knows nothing of widgets moved by hand; without this step the next caption would
    // land on the buttons.
    flow.skip(channelButtonSize + PageFlow::gap);

    flow.caption(captions[4]);
    flow.row({process, progress, newTask});
    // The thin bar runs under the task bar.
    thinProgress->setGeometry(progress->x(), progress->y() + progress->height() + 4, progress->width(), thinProgress->height());
    flow.skip(thinProgress->height() + 4);

    // In two columns this second flow starts at the top margin; stacked, it carries on where the
    // first one ended. The page's height is therefore the larger of the two bottoms.
    PageFlow meters(besides ? margin + leftWidth + 2 * PageFlow::gap : margin, besides ? margin : flow.bottom(),
                    besides ? metersWidth : inner);
    meters.caption(meterCaption);
    if (besides) {
        meters.caption(loudnessCaption);
        meters.row({loudnessTarget});
        meters.row({meter, loudness});
    } else {
        meters.row({meter});
        meters.caption(loudnessCaption);
        meters.row({loudnessTarget});
        meters.row({loudness});
    }
    return qMax(flow.bottom(), meters.bottom());
}
