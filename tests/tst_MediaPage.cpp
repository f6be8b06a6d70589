/*
 * Drives a whole MediaPage with simulated mouse and keyboard input and checks both what the page
 * shows and what it logs. Each test builds a fresh PageFixture, whose signal spy gathers the
 * event_logged lines in order; the tests compare the latest line, the full list or the count. The
 * tests that type into an entry first wait for the page to be the active window, since keyboard
 * focus depends on it.
 */
#include "MediaPage.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBtnImage.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewBtnText.h"
#include "ViewCombobox.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewEntryTimecode.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewTaskProgressBar.h"
#include "ViewTextEntry.h"
#include "ViewVolumeControls.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct PageFixture
{
    PageFixture()
    {
        page.resize(700, 400);
        page.show();
        page.activateWindow();
    }

    MediaPage page{nullptr};
    // Declared after page because members are initialised in this order and the spy needs a
    // finished page to connect to.
    QSignalSpy events{&page, &GalleryPage::event_logged};

    // Gives null when no button carries the tag, so pass 1 (run and pause) or 2 (stop).
    ViewBtnImage* process_button(uint32_t tag) const
    {
        for (ViewBtnImage* button : page.process->findChildren<ViewBtnImage*>())
            if (button->senderTag == tag)
                return button;
        return nullptr;
    }
    QStringList lines() const
    {
        QStringList result;
        for (const QList<QVariant>& event : events)
            result << event.first().toString();
        return result;
    }
    QString last_event() const { return events.isEmpty() ? QString() : events.last().first().toString(); }
    QString caption() const { return page.progress->caption_text(); }
    // Takes the text before the first blank: "12 %" gives 12. Text that is not a number gives 0.
    int percent_shown() const { return caption().section(' ', 0, 0).toInt(); }
};

}  // namespace

class TestMediaPage : public QObject
{
    Q_OBJECT

private slots:
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }
    void volume_drives_the_clip_indicator();
    void position_moves_by_typed_times_and_offsets();
    void task_runs_pauses_and_stops();
    void timecode_entry_follows_the_chosen_rate();
};

void TestMediaPage::volume_drives_the_clip_indicator()
{
    PageFixture f;
    ViewSlider* volumeSlider = f.page.volume->findChild<ViewSlider*>();

    // End puts the slider at its maximum, where the gain is high enough to light the clip
    // indicator. Home goes to the minimum, which is logged as muted and must clear it.
    QTest::keyClick(volumeSlider, Qt::Key_End);
    QCOMPARE(f.last_event(), QString("viewVolumeGainChanged nGainDb=10.5655"));
    QVERIFY(f.page.clip->is_clipped());
    QTest::keyClick(volumeSlider, Qt::Key_Home);
    QCOMPARE(f.last_event(), QString("viewVolumeMuted"));
    QVERIFY(!f.page.clip->is_clipped());

    // List index and channel number differ: the button at index 3 reports solo for channel 2.
    QTest::mousePress(f.page.channelButtons[3]->findChild<ViewLabel*>(), Qt::LeftButton);
    QCOMPARE(f.last_event(), QString("viewBtnSoloChanged channelNum=2 on=true"));
}

void TestMediaPage::position_moves_by_typed_times_and_offsets()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.page));
    ViewEditableTimeSpendTotal* position = f.page.position;
    // Clicking the label opens the entry, Backspace removes the old text and Return commits. A
    // sign in front makes the input an offset; without one it is an absolute time.
    const auto type = [position](const char* typed) {
        QTest::mouseClick(position->currentLabel, Qt::LeftButton);
        QTest::keyClick(position->entry, Qt::Key_Backspace);
        QTest::keyClicks(position->entry, QString::fromLatin1(typed));
        QTest::keyClick(position->entry, Qt::Key_Return);
    };
    const uint32_t start = position->currentFrames;
    type("+10");
    type("-1:00");
    // -1:00 is one second and no frames, which is 25 frames at the position's rate.
    QCOMPARE(position->currentFrames, start + 10 - 25);
    type("0:00:10:00");
    QCOMPARE(position->currentFrames, 250u);
    type("-10:00:00:00");  // before the start: held at frame 0
    QCOMPARE(position->currentFrames, 0u);
    // The log carries the offset as typed, not the distance moved: 10 hours are 36000 seconds x 25
    // = 900000 frames, although the position stopped at 0.
    QCOMPARE(f.lines(), (QStringList{"ViewEditableTimeSpendTotal_NewTimeValueByOffset nFrameOffset=10",
                                     "ViewEditableTimeSpendTotal_NewTimeValueByOffset nFrameOffset=-25",
                                     "ViewEditableTimeSpendTotal_NewTimeValue nFrame=250",
                                     "ViewEditableTimeSpendTotal_NewTimeValueByOffset nFrameOffset=-900000"}));
}

void TestMediaPage::task_runs_pauses_and_stops()
{
    PageFixture f;
    QCOMPARE(f.caption(), QString("0 %"));

    QTest::mouseClick(f.process_button(1), Qt::LeftButton);
    QCOMPARE(f.last_event(), QString("ViewBtnRunPauseStopProcess_clic_play tag=3"));
    // The states seen in this test are 2 while running, 3 when paused and 0 for a new task.
    QCOMPARE(f.page.process->task_state(), 2u);
    // Progress comes with time, so this keeps the event loop running until the caption has moved
    // or the attempt times out.
    QTRY_VERIFY(f.percent_shown() >= 2);

    QTest::mouseClick(f.process_button(1), Qt::LeftButton);
    QCOMPARE(f.last_event(), QString("ViewBtnRunPauseStopProcess_clic_pause tag=3"));
    QCOMPARE(f.page.process->task_state(), 3u);
    const QString pausedAt = f.caption();
    QTest::qWait(3 * MediaPage::taskTickMs);
    QCOMPARE(f.caption(), pausedAt);

    QTest::mouseClick(f.process_button(2), Qt::LeftButton);
    QCOMPARE(f.last_event(), QString("ViewBtnRunPauseStopProcess_clic_stop tag=3"));
    // Stopped: both buttons are now ignored.
    const int eventCount = f.events.count();
    QTest::mouseClick(f.process_button(1), Qt::LeftButton);
    QTest::mouseClick(f.process_button(2), Qt::LeftButton);
    QCOMPARE(f.events.count(), eventCount);

    QTest::mouseClick(f.page.newTask, Qt::LeftButton);
    QCOMPARE(f.page.process->task_state(), 0u);
    QCOMPARE(f.caption(), QString("0 %"));
}

void TestMediaPage::timecode_entry_follows_the_chosen_rate()
{
    PageFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.page));
    ViewEntryTimecode* entry = f.page.timecodeEntry;
    QCOMPARE(f.page.entryRate->label->text(), QString("25"));
    QCOMPARE(entry->toolTip(), QString("HH:MM:SS:FF at 25 fps"));

    QTest::mousePress(f.page.entryRate->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    auto* menu = f.page.window()->findChild<ViewItemsSubMenu*>();
    QVERIFY(menu);
    ViewItemMenu* dropFrame = nullptr;
    for (ViewItemMenu* row : menu->rows)
        if (row->label->text() == "29.97 DF")
            dropFrame = row;
    QVERIFY(dropFrame);
    QTest::mousePress(dropFrame->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f.page.entryRate->label->text(), QString("29.97 DF"));
    QCOMPARE(entry->toolTip(), QString("HH;MM;SS;FF drop-frame at 29.97 fps"));

    const auto type = [entry](const QString& typed) {
        entry->set_focus();
        entry->selectAll();
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
    };
    // Drops what choosing the rate may have logged, so the list below starts with the typing.
    f.events.clear();
    // Drop-frame counting skips frame numbers 00 and 01 at the start of this minute, so the entry
    // moves to 00;01;00;02. That label is frame 60 x 30 + 2 - 2 = 1800.
    type("00:01:00:00");
    // Unreadable input is reported with the rejected text, then the entry falls back to its last
    // good value and ends the edit with that.
    type("1:x");
    // The entry rewrites the text on its own end-of-edit signal, before the log hears of it.
    QCOMPARE(f.lines(), (QStringList{"end_text_edit tag=1 text=00;01;00;02 frame=1800",
                                     "ViewTextEntry_EndEdit tag=1 text=00;01;00;02 frame=1800",
                                     "ViewEntryTimecode_Invalid tag=1 text=1:x text=00;01;00;02 frame=1800",
                                     "end_text_edit tag=1 text=00;01;00;02 frame=1800",
                                     "ViewTextEntry_EndEdit tag=1 text=00;01;00;02 frame=1800"}));
}

QTEST_MAIN(TestMediaPage)
#include "tst_MediaPage.moc"
