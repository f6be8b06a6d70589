#include "TestSupport.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBtnImage.h"
#include "ViewBtnMuteSolo.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewVolumeControls.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

// Background of a mute/solo button that is off, and also of one that is disabled while on.
const QColor buttonOff(29, 54, 69);

// A volume strip with its parts and both report signals watched.
struct VolumeFixture
{
    // Must stay the first member: the pointers and spies below are initialised from it, in
    // declaration order.
    ViewVolumeControls volume{nullptr, QRect(0, 0, 200, 32)};
    ViewBtnImage* muteButton = volume.findChild<ViewBtnImage*>();
    ViewSlider* slider = volume.findChild<ViewSlider*>();
    ViewLabel* label = volume.findChild<ViewLabel*>();
    QSignalSpy gainChanged{&volume, &ViewVolumeControls::viewVolumeGainChanged};
    QSignalSpy mutedSpy{&volume, &ViewVolumeControls::viewVolumeMuted};

    // x 30 on the 0 to 150 track gives 50.
    void press_slider(int x, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The slider is 11 pixels high, so y 5 is its middle row and x alone decides the value.
        QTest::mouseClick(slider, Qt::LeftButton, modifiers, QPoint(x, 5));
    }
    // Needs at least one recorded report, so check the count before calling it.
    float last_db() const { return gainChanged.last().first().toFloat(); }
    double slider_opacity() const
    {
        // Without an opacity effect the result is -1, which no real opacity equals, so a
        // comparison fails instead of dereferencing null.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(slider->graphicsEffect());
        return effect ? effect->opacity() : -1.0;
    }
    void clear_spies()
    {
        gainChanged.clear();
        mutedSpy.clear();
    }
};

QColor colour_of(QWidget* widget)
{
    // grab() renders the widget even if it was never shown. Pixel (1, 1) lies near the corner,
    // away from a centred letter.
    return widget->grab().toImage().pixelColor(1, 1);
}

// Every child lies inside its widget, at no less than its own smallest size across.
void expect_children_whole(QWidget* widget)
{
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString what = QString::fromLatin1(child->metaObject()->className());
        QVERIFY2(widget->rect().contains(child->geometry()), qPrintable(what));
        QVERIFY2(child->width() >= child->minimumSizeHint().width(), qPrintable(what));
    }
}

}  // namespace

class TestAudioControls : public QObject
{
    Q_OBJECT

private slots:
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }
    void volume_starts_at_full_unmuted();
    void slider_value_reports_db_data();
    void slider_value_reports_db();
    void slider_at_zero_mutes_and_unmute_restores();
    void mute_button_toggles();
    void resets_to_full_volume_data();
    void resets_to_full_volume();
    void plain_click_on_read_out_does_nothing();
    void perform_action_repeats_report();
    void mute_solo_toggles_data();
    void mute_solo_toggles();
    void mute_solo_disabled_ignores_clicks();
    void clip_patch_colours();
    void volume_made_with_its_parent_alone_in_a_layout_data();
    void volume_made_with_its_parent_alone_in_a_layout();
    void volume_qt_setters_signal_once_without_a_volume_report();
    void mute_solo_made_with_its_parent_alone_in_a_layout();
    void mute_solo_disabled_by_qt_data();
    void mute_solo_disabled_by_qt();
    void clip_flags_signal_once_per_change();
};

void TestAudioControls::volume_starts_at_full_unmuted()
{
    VolumeFixture f;
    QCOMPARE(f.volume.geometry(), QRect(0, 0, 200, 32));
    // The parts run left to right with 5 pixel gaps: 32 + 5 = 37 for the slider, 37 + 85 + 5 = 127
    // for the label, which ends at 200.
    QCOMPARE(f.muteButton->geometry(), QRect(0, 0, 32, 32));
    QCOMPARE(f.slider->geometry(), QRect(37, 10, 85, 11));
    QCOMPARE(f.label->geometry(), QRect(127, 8, 73, 15));
    QCOMPARE(f.label->text(), QString("100%"));
    QCOMPARE(f.slider->get_value(), 100);
    // Picture 1 stands for audible and picture 0 for muted.
    QCOMPARE(f.muteButton->image_index(), 1u);
    QCOMPARE(f.muteButton->toolTip(), QString("Mute/Unmute sound output"));
    QVERIFY(!f.volume.is_muted());
    QCOMPARE(f.volume.get_gain(), 1.0f);
}

void TestAudioControls::slider_value_reports_db_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<float>("db");

    // The expected values follow 60 * log10(percent / 100): 50 % gives 60 * -0.30103 = -18.0618,
    // and values above 100 % come out positive.
    QTest::newRow("100 %") << 100 << 0.0f;
    QTest::newRow("50 %") << 50 << -18.0618f;
    QTest::newRow("10 %") << 10 << -60.0f;
    QTest::newRow("1 %") << 1 << -120.0f;
    QTest::newRow("120 %") << 120 << 4.75094f;
    QTest::newRow("150 %") << 150 << 10.5655f;
}

void TestAudioControls::slider_value_reports_db()
{
    QFETCH(int, percent);
    QFETCH(float, db);

    VolumeFixture f;
    f.slider->set_value(percent);
    // Setting the value and running the slot must give one report between them, not one each.
    f.volume.act_slider_volume();

    QCOMPARE(f.gainChanged.count(), 1);
    QVERIFY2(qAbs(f.last_db() - db) < 1e-3f, qPrintable(QString::number(f.last_db())));
    QCOMPARE(f.mutedSpy.count(), 0);
    QCOMPARE(f.label->text(), QString("%1%").arg(percent));
    // The getter returns the linear factor, 0.5 for 50 %, while the signal carries decibels.
    QCOMPARE(f.volume.get_gain(), percent / 100.0f);
    QCOMPARE(f.slider->get_value(), percent);
}

void TestAudioControls::slider_at_zero_mutes_and_unmute_restores()
{
    VolumeFixture f;
    f.press_slider(30);
    QCOMPARE(f.slider->get_value(), 50);
    QCOMPARE(f.label->text(), QString("50%"));
    QVERIFY(qAbs(f.last_db() + 18.0618f) < 1e-3f);
    f.clear_spies();

    // A press near the left end counts as zero: it mutes instead of reporting a gain, and the
    // slider goes back to 50 so that unmuting has a level to restore.
    f.press_slider(5);
    QCOMPARE(f.mutedSpy.count(), 1);
    QCOMPARE(f.gainChanged.count(), 0);
    QVERIFY(f.volume.is_muted());
    QCOMPARE(f.label->text(), QString("Mute"));
    QCOMPARE(f.slider->get_value(), 50);
    QCOMPARE(f.muteButton->image_index(), 0u);
    // Polled, because the dimmed opacity need not be reached by the time the click returns. After
    // unmuting, full opacity is expected at once.
    QTRY_COMPARE(f.slider_opacity(), 0.6);
    f.clear_spies();

    QTest::mouseClick(f.muteButton, Qt::LeftButton);
    QCOMPARE(f.gainChanged.count(), 1);
    QCOMPARE(f.mutedSpy.count(), 0);
    QVERIFY(qAbs(f.last_db() + 18.0618f) < 1e-3f);
    QVERIFY(!f.volume.is_muted());
    QCOMPARE(f.slider->get_value(), 50);
    QCOMPARE(f.label->text(), QString("50%"));
    QCOMPARE(f.muteButton->image_index(), 1u);
    QCOMPARE(f.slider_opacity(), 1.0);
}

void TestAudioControls::mute_button_toggles()
{
    VolumeFixture f;
    QTest::mouseClick(f.muteButton, Qt::LeftButton);
    QCOMPARE(f.mutedSpy.count(), 1);
    QCOMPARE(f.label->text(), QString("Mute"));
    QCOMPARE(f.muteButton->image_index(), 0u);
    QCOMPARE(f.slider->get_value(), 100);

    QTest::mouseClick(f.muteButton, Qt::LeftButton);
    // Unmuting is announced by a gain report alone, so the mute count stays at 1 from the first
    // click.
    QCOMPARE(f.mutedSpy.count(), 1);
    QCOMPARE(f.gainChanged.count(), 1);
    QCOMPARE(f.last_db(), 0.0f);
    QCOMPARE(f.label->text(), QString("100%"));
    QCOMPARE(f.muteButton->image_index(), 1u);
}

void TestAudioControls::resets_to_full_volume_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+click on the read-out") << "label";
    QTest::newRow("reset slot") << "slot";
    QTest::newRow("Ctrl+press on the slider") << "slider";
}

void TestAudioControls::resets_to_full_volume()
{
    QFETCH(QString, how);

    VolumeFixture f;
    // Starts at 50 % and muted, so a reset has to undo both the level and the mute.
    f.press_slider(30);
    QTest::mouseClick(f.muteButton, Qt::LeftButton);
    QVERIFY(f.volume.is_muted());
    f.clear_spies();

    // With Ctrl held, the press at x 20 must give 100 and not the value belonging to that
    // position.
    if (how == "label")
        QTest::mouseClick(f.label, Qt::LeftButton, Qt::ControlModifier);
    else if (how == "slot")
        f.volume.reset_volume();
    else
        f.press_slider(20, Qt::ControlModifier);

    QCOMPARE(f.mutedSpy.count(), 0);
    QCOMPARE(f.gainChanged.count(), 1);
    QCOMPARE(f.last_db(), 0.0f);
    QVERIFY(!f.volume.is_muted());
    QCOMPARE(f.label->text(), QString("100%"));
    QCOMPARE(f.slider->get_value(), 100);
    QCOMPARE(f.muteButton->image_index(), 1u);
}

void TestAudioControls::plain_click_on_read_out_does_nothing()
{
    VolumeFixture f;
    f.press_slider(30);
    f.clear_spies();
    QTest::mouseClick(f.label, Qt::LeftButton);
    // Shift shows that the reset needs Ctrl and not just some modifier.
    QTest::mouseClick(f.label, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(f.gainChanged.count(), 0);
    QCOMPARE(f.mutedSpy.count(), 0);
    QCOMPARE(f.label->text(), QString("50%"));
}

void TestAudioControls::perform_action_repeats_report()
{
    VolumeFixture f;
    f.press_slider(30);
    f.clear_spies();
    // Sends the current state again without changing it: a gain report while audible, a mute
    // report while muted.
    f.volume.perform_action();
    QCOMPARE(f.gainChanged.count(), 1);
    QVERIFY(qAbs(f.last_db() + 18.0618f) < 1e-3f);
    QCOMPARE(f.volume.get_gain(), 0.5f);

    QTest::mouseClick(f.muteButton, Qt::LeftButton);
    f.clear_spies();
    f.volume.perform_action();
    QCOMPARE(f.mutedSpy.count(), 1);
    QCOMPARE(f.gainChanged.count(), 0);
    QVERIFY(f.volume.is_muted());
    QCOMPARE(f.label->text(), QString("Mute"));
}

void TestAudioControls::mute_solo_toggles_data()
{
    QTest::addColumn<uint32_t>("solo");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QColor>("onColour");

    QTest::newRow("mute") << 0u << "M" << QColor(185, 105, 0);
    QTest::newRow("solo") << 1u << "S" << QColor(195, 26, 200);
    QTest::newRow("solo, any non-zero value") << 7u << "S" << QColor(195, 26, 200);
}

void TestAudioControls::mute_solo_toggles()
{
    QFETCH(uint32_t, solo);
    QFETCH(QString, letter);
    QFETCH(QColor, onColour);

    ViewBtnMuteSolo button(nullptr, QRect(0, 0, 20, 20), 3, solo);
    button.setGeometry(0, 0, 20, 20);
    auto* label = button.findChild<ViewLabel*>();
    QCOMPARE(label->text(), letter);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QSignalSpy muteSpy(&button, &ViewBtnMuteSolo::viewBtnMuteChanged);
    QSignalSpy soloSpy(&button, &ViewBtnMuteSolo::viewBtnSoloChanged);
    // The kind chosen at construction decides which signal fires; the other must stay silent
    // throughout.
    QSignalSpy& reported = solo != 0 ? soloSpy : muteSpy;
    QSignalSpy& silent = solo != 0 ? muteSpy : soloSpy;
    QCOMPARE(colour_of(&button), buttonOff);

    // The click lands on the child label, so it also proves that the label does not swallow it.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(button.is_on());
    QCOMPARE(colour_of(&button), onColour);

    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!button.is_on());
    QCOMPARE(colour_of(&button), buttonOff);

    QCOMPARE(reported.count(), 2);
    // Switching on and switching off each report the number given to the constructor, here 3.
    QCOMPARE(reported.at(0).at(0).toUInt(), 3u);
    QCOMPARE(reported.at(1).at(0).toUInt(), 3u);
    QCOMPARE(silent.count(), 0);
}

void TestAudioControls::mute_solo_disabled_ignores_clicks()
{
    ViewBtnMuteSolo button(nullptr, QRect(0, 0, 20, 20), 2, 1);
    button.setGeometry(0, 0, 20, 20);
    auto* label = button.findChild<ViewLabel*>();
    QSignalSpy soloSpy(&button, &ViewBtnMuteSolo::viewBtnSoloChanged);

    button.set_on(true);
    QCOMPARE(colour_of(&button), QColor(195, 26, 200));
    // Disabling changes the colour but keeps the on state, so enabling again brings the solo
    // colour back.
    button.set_enabled(false);
    QCOMPARE(colour_of(&button), buttonOff);

    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(button.is_on());
    QCOMPARE(colour_of(&button), buttonOff);
    QCOMPARE(soloSpy.count(), 0);

    button.set_enabled(true);
    QCOMPARE(colour_of(&button), QColor(195, 26, 200));
    // Neither set_on, set_enabled nor the ignored click may emit; the signal is for user changes.
    QCOMPARE(soloSpy.count(), 0);
}

void TestAudioControls::clip_patch_colours()
{
    const QColor dark(23, 29, 35);
    const QColor red(245, 70, 70);
    ViewAudioMeterRedClip clip(nullptr, QRect(0, 0, 12, 12));
    QCOMPARE(clip.geometry(), QRect(0, 0, 12, 12));
    QCOMPARE(colour_of(&clip), dark);

    clip.set_clipped(true);
    QCOMPARE(colour_of(&clip), red);
    // Red needs both clipped and active. The clipped flag survives being inactive, so red returns
    // without a new set_clipped call.
    clip.set_active(false);
    QCOMPARE(colour_of(&clip), dark);
    clip.set_active(true);
    QCOMPARE(colour_of(&clip), red);
    clip.set_clipped(false);
    QCOMPARE(colour_of(&clip), dark);
}

void TestAudioControls::volume_made_with_its_parent_alone_in_a_layout_data()
{
    QTest::addColumn<QSize>("extra");  // beyond the size hint
    QTest::newRow("at its size hint") << QSize(0, 0);
    QTest::newRow("larger") << QSize(60, 20);
}

void TestAudioControls::volume_made_with_its_parent_alone_in_a_layout()
{
    QFETCH(QSize, extra);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* volume = new ViewVolumeControls(&window);
    volume->setMinimumSize(volume->sizeHint() + extra);
    layout->addWidget(volume);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(volume->size(), volume->sizeHint() + extra);
    expect_children_whole(volume);

    auto* button = volume->findChild<ViewBtnImage*>();
    auto* slider = volume->findChild<ViewSlider*>();
    auto* label = volume->findChild<ViewLabel*>();
    const int h = volume->height();
    QCOMPARE(button->geometry(), QRect(0, (h - 32) / 2, 32, 32));
    QCOMPARE(slider->geometry(), QRect(37, (h - 11) / 2, 85, 11));
    QCOMPARE(label->geometry(), QRect(127, (h - 15) / 2, volume->width() - 127, 15));
    // The read-out holds its widest texts.
    const QFontMetrics metrics(label->font());
    QVERIFY(label->width() >= metrics.horizontalAdvance(QStringLiteral("150%")));
    QVERIFY(label->width() >= metrics.horizontalAdvance(QStringLiteral("Mute")));
    QCOMPARE(volume->get_gain(), 1.0f);
    QCOMPARE(label->text(), QString("100%"));
}

void TestAudioControls::volume_qt_setters_signal_once_without_a_volume_report()
{
    VolumeFixture f;
    QSignalSpy gain(&f.volume, &ViewVolumeControls::gainChanged);
    QSignalSpy muted(&f.volume, &ViewVolumeControls::mutedChanged);
    f.volume.setGain(0.5);
    f.volume.setGain(0.5);
    f.volume.setMuted(true);
    f.volume.setMuted(true);
    QCOMPARE(gain.size(), 1);
    QCOMPARE(muted.size(), 1);
    QCOMPARE(f.label->text(), QString("Mute"));
    QCOMPARE(f.slider->get_value(), 50);
    f.volume.setGain(std::numeric_limits<double>::max());  // beyond float: the top of the range
    QCOMPARE(f.volume.gain(), 1.5);
    QVERIFY(f.volume.isMuted());
    QCOMPARE(f.gainChanged.size(), 0);
    QCOMPARE(f.mutedSpy.size(), 0);
    // A user change still sends both kinds, the Qt-style one once.
    f.press_slider(30);
    QCOMPARE(f.gainChanged.size(), 1);
    QCOMPARE(gain.size(), 3);
    QCOMPARE(muted.size(), 2);
}

void TestAudioControls::mute_solo_made_with_its_parent_alone_in_a_layout()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* button = new ViewBtnMuteSolo(&window);
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->size(), button->sizeHint());
    auto* label = button->findChild<ViewLabel*>();
    QVERIFY(button->rect().contains(label->geometry()));
    QVERIFY(label->width() >= label->minimumSizeHint().width());
    QVERIFY(label->height() >= label->minimumSizeHint().height());

    // A rectangle that holds the letter is kept as the owner gave it, whatever the button's size.
    ViewBtnMuteSolo placed(nullptr, QRect(4, 4, 30, 30), 1, 0);
    placed.resize(60, 60);
    placed.show();
    QCOMPARE(placed.findChild<ViewLabel*>()->geometry(), QRect(4, 4, 30, 30));
    QCOMPARE(placed.sizeHint(), QSize(34, 34));
}

void TestAudioControls::mute_solo_disabled_by_qt_data()
{
    QTest::addColumn<bool>("throughParent");
    QTest::newRow("the button") << false;
    QTest::newRow("its parent") << true;
}

void TestAudioControls::mute_solo_disabled_by_qt()
{
    QFETCH(bool, throughParent);
    QWidget parent;
    auto* button = new ViewBtnMuteSolo(&parent, QRect(0, 0, 20, 20), 2, 0);
    button->setGeometry(0, 0, 20, 20);
    auto* label = button->findChild<ViewLabel*>();
    QSignalSpy muteSpy(button, &ViewBtnMuteSolo::viewBtnMuteChanged);
    button->set_on(true);
    QCOMPARE(colour_of(button), QColor(185, 105, 0));

    QWidget* disabled = throughParent ? &parent : static_cast<QWidget*>(button);
    disabled->setEnabled(false);
    QVERIFY(!button->is_enabled());
    QCOMPARE(colour_of(button), buttonOff);
    button->ViewLabel_Clic();  // as a click or an assistive tool would
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(button->is_on());
    QCOMPARE(muteSpy.count(), 0);

    disabled->setEnabled(true);
    QVERIFY(button->is_enabled());
    QCOMPARE(colour_of(button), QColor(185, 105, 0));
    // The toolkit's own switch leaves Qt's flag alone.
    button->set_enabled(false);
    QVERIFY(button->isEnabled());
    QVERIFY(!button->is_enabled());
}

void TestAudioControls::clip_flags_signal_once_per_change()
{
    ViewAudioMeterRedClip clip(nullptr, QRect(0, 0, 12, 12));
    QSignalSpy clipped(&clip, &ViewAudioMeterRedClip::clippedChanged);
    QSignalSpy active(&clip, &ViewAudioMeterRedClip::activeChanged);
    clip.setClipped(true);
    clip.set_clipped(true);
    clip.setProperty("clipped", true);
    QCOMPARE(clipped.size(), 1);
    QVERIFY(clip.isClipped());
    QCOMPARE(colour_of(&clip), QColor(245, 70, 70));
    clip.set_active(false);
    clip.setActive(false);
    QCOMPARE(active.size(), 1);
    QCOMPARE(active.at(0).at(0).toBool(), false);
    QCOMPARE(colour_of(&clip), QColor(23, 29, 35));
}

QTEST_MAIN(TestAudioControls)
#include "tst_AudioControls.moc"
