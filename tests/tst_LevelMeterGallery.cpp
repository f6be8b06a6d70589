/*
 * Checks the sweep signal and the page that plays it into a level meter. The first test pulls
 * blocks straight from the generator and measures them with analyse_levels, so nothing has to be
 * on screen. The second drives a whole page: showing it starts the generator, a click clears a
 * clip light, and hiding it stops the generator and lets the meter settle.
 */
#include "AudioLevels.h"
#include "MediaPage.h"
#include "SweepToneGenerator.h"
#include "ViewLevelMeter.h"

#include <QSignalSpy>
#include <QTest>

#include <vector>

class TestLevelMeterGallery : public QObject
{
    Q_OBJECT

private slots:
    void signal_sweeps_and_clips_every_few_seconds();
    void media_page_feeds_its_meter_while_shown();
};

void TestLevelMeterGallery::signal_sweeps_and_clips_every_few_seconds()
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 180), 2);
    SweepToneGenerator generator(&meter);
    QVERIFY(!generator.is_running());  // the meter is not on screen

    // 11 s in 20 ms blocks: the level of each block outside the bursts, and where the bursts start.
    const size_t frames = size_t(SweepToneGenerator::sampleRate) / 50;
    std::vector<float> block(frames * 2);
    // Start values beyond the expected levels, so the first block outside a burst replaces them.
    float quietest[2] = {100, 100};
    float loudest[2] = {-100, -100};
    QList<int> burstStarts;
    bool inBurst = false;
    for (int i = 0; i < 550; ++i) {
        generator.generate(block.data(), frames);
        ChannelLevel levels[2];
        analyse_levels(block.data(), frames, 2, levels);
        const bool clipping = levels[0].peak >= 1.0f && levels[1].peak >= 1.0f;
        // Records a burst at its first clipping block; block 244 gives 244 * 20 = 4880 ms.
        if (clipping && !inBurst)
            burstStarts << i * 20;
        inBurst = clipping;
        // Burst blocks are skipped here, or their full-scale peaks would push loudest past the
        // sweep's own maximum.
        for (int c = 0; c < 2 && !clipping; ++c) {
            quietest[c] = std::min(quietest[c], level_to_db(levels[c].peak));
            loudest[c] = std::max(loudest[c], level_to_db(levels[c].peak));
        }
    }
    QCOMPARE(burstStarts, (QList<int>{4880, 9880}));
    for (int c = 0; c < 2; ++c) {
        QVERIFY2(quietest[c] < -41.0f && loudest[c] > -6.5f && loudest[c] < -5.9f,
                 qPrintable(QStringLiteral("%1 to %2 dB").arg(quietest[c]).arg(loudest[c])));
    }
}

void TestLevelMeterGallery::media_page_feeds_its_meter_while_shown()
{
    MediaPage page(nullptr);
    page.resize(700, 500);
    QSignalSpy events(&page, &GalleryPage::event_logged);
    page.show();
    QVERIFY(page.meter && page.meter->isVisible());
    QVERIFY(page.toneGenerator->is_running());
    // Waits in the event loop, since the generator's blocks need it to reach the meter.
    QTRY_VERIFY(page.meter->bar_db(0) > -45.0f);

    const std::vector<float> fullScale(64, 1.0f);
    page.meter->push_samples(fullScale.data(), 32, 48000.0f);
    QVERIFY(page.meter->clipped(1));
    QTest::mousePress(page.meter, Qt::LeftButton, Qt::NoModifier, page.meter->clip_rect(1).center());
    QVERIFY(!page.meter->clipped(1));
    QCOMPARE(events.last().first().toString(), QString("ViewLevelMeter_ClipReset tag=5 channel=1"));

    // A hidden page generates nothing, and its meter comes to rest and stops.
    page.hide();
    QVERIFY(!page.toneGenerator->is_running());
    LevelBallistics::Settings quick;
    // At 600 dB a second the 60 dB from full scale to the floor take 0.1 s, well within the wait
    // below.
    quick.decayDbPerSecond = 600.0f;
    quick.peakHoldSeconds = 0.0f;
    page.meter->set_ballistics(quick);
    page.meter->push_samples(fullScale.data(), 32, 48000.0f);
    QTRY_VERIFY(!page.meter->is_animating());
    page.show();
    QVERIFY(page.toneGenerator->is_running());
}

QTEST_MAIN(TestLevelMeterGallery)
#include "tst_LevelMeterGallery.moc"
