#include "MediaPage.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBtnImage.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewTaskProgressBar.h"
#include "ViewVolumeControls.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct PageFixture
{
    MediaPage page{nullptr};
    QSignalSpy events{&page, &GalleryPage::event_logged};
    ViewBtnRunPauseStopProcess* process = page.findChild<ViewBtnRunPauseStopProcess*>();
    ViewLabel* caption = page.findChild<ViewTaskProgressBar*>()->findChild<ViewLabel*>();

    PageFixture() { page.resize(700, 400); }

    ViewBtnImage* process_button(uint32_t tag) const
    {
        for (ViewBtnImage* button : process->findChildren<ViewBtnImage*>())
            if (button->senderTag == tag)
                return button;
        return nullptr;
    }
    QString last_event() const { return events.isEmpty() ? QString() : events.last().first().toString(); }
    int percent_shown() const { return caption->text().section(' ', 0, 0).toInt(); }
};

}  // namespace

class TestMediaPage : public QObject
{
    Q_OBJECT

private slots:
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }
    void widgets_report_to_the_event_log();
    void task_runs_pauses_and_stops();
};

void TestMediaPage::widgets_report_to_the_event_log()
{
    PageFixture f;
    auto* volume = f.page.findChild<ViewVolumeControls*>();
    auto* clip = f.page.findChild<ViewAudioMeterRedClip*>();
    ViewSlider* volumeSlider = volume->findChild<ViewSlider*>();

    QTest::keyClick(volumeSlider, Qt::Key_End);
    QCOMPARE(f.last_event(), QString("viewVolumeGainChanged gainDb=10.5655"));
    QVERIFY(clip->is_clipped());
    QTest::keyClick(volumeSlider, Qt::Key_Home);
    QCOMPARE(f.last_event(), QString("viewVolumeMuted"));
    QVERIFY(!clip->is_clipped());

    auto* pageSlider = f.page.findChild<ViewSlider*>(QString(), Qt::FindDirectChildrenOnly);
    QTest::mouseClick(pageSlider, Qt::LeftButton, Qt::NoModifier, QPoint(80, 5));
    QCOMPARE(f.last_event(), QString("ViewSlider_Changed tag=1 value=100"));
}

void TestMediaPage::task_runs_pauses_and_stops()
{
    PageFixture f;
    QCOMPARE(f.caption->text(), QString("0 %"));

    QTest::mouseClick(f.process_button(1), Qt::LeftButton);
    QCOMPARE(f.last_event(), QString("ViewBtnRunPauseStopProcess_clic_play tag=3"));
    QCOMPARE(f.process->task_state(), 2u);
    QTRY_VERIFY(f.percent_shown() >= 2);

    QTest::mouseClick(f.process_button(1), Qt::LeftButton);
    QCOMPARE(f.last_event(), QString("ViewBtnRunPauseStopProcess_clic_pause tag=3"));
    QCOMPARE(f.process->task_state(), 3u);
    const QString pausedAt = f.caption->text();
    QTest::qWait(3 * MediaPage::taskTickMs);
    QCOMPARE(f.caption->text(), pausedAt);

    QTest::mouseClick(f.process_button(2), Qt::LeftButton);
    QCOMPARE(f.last_event(), QString("ViewBtnRunPauseStopProcess_clic_stop tag=3"));
    // Stopped: both buttons are now ignored.
    const int eventCount = f.events.count();
    QTest::mouseClick(f.process_button(1), Qt::LeftButton);
    QTest::mouseClick(f.process_button(2), Qt::LeftButton);
    QCOMPARE(f.events.count(), eventCount);

    QTest::mouseClick(f.page.findChild<ViewBtnText*>(), Qt::LeftButton);
    QCOMPARE(f.process->task_state(), 0u);
    QCOMPARE(f.caption->text(), QString("0 %"));
}

QTEST_MAIN(TestMediaPage)
#include "tst_MediaPage.moc"
