/*
 * Checks a switch-like check box with an optional text label: its painted pixels, its label's
 * geometry and opacity, and the signals that a toggle sends. The checked state and anim_state are
 * separate: a press changes the first at once and lets the second follow over time, while the
 * programmatic setters move both together. Pixel tests therefore set the state directly and render
 * without waiting, and press tests poll until the look has caught up. The box can be disabled by
 * its own field or by Qt's flag, and both ways are covered.
 */
#include "Theme.h"
#include "ViewCheckbox.h"
#include "ViewLabel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// The tracks use one colour channel each, so a blend can be read back as separate shares: red for
// the on track, blue for the off track.
const QColor offTrack(0, 0, 255);
const QColor onTrack(255, 0, 0);
const QColor knob(255, 255, 255);
const QColor knobGrey(160, 160, 160);

QPixmap solid(const QColor& color)
{
    // Exactly the size of the painted track, 20 by 8, so the tracks appear without scaling.
    QPixmap pixmap(20, 8);
    pixmap.fill(color);
    return pixmap;
}

// A 60x20 box on black with solid tracks, so that probes see only what the box paints.
struct PaintedBox
{
    PaintedBox()
    {
        box.trackOffPixmap = solid(offTrack);
        box.trackOnPixmap = solid(onTrack);
        Theme::set_palette_color(&box, QPalette::Window, Qt::black);
    }
    QImage image() { return box.grab().toImage(); }

    ViewCheckbox box{nullptr, QRect(0, 0, 60, 20)};
};

// The box must have been given a text, since label is null without one.
float label_opacity(const ViewCheckbox& box)
{
    return box.label->opacity();
}

// Blending rounds each channel, so a difference of up to 2 is accepted. Alpha is not compared.
bool close_to(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
           && qAbs(actual.blue() - expected.blue()) <= 2;
}

}  // namespace

class TestViewCheckbox : public QObject
{
    Q_OBJECT

private slots:
    // From unchecked to checked the knob's centre moves from x = 6 to x = 19, and its radius is 6.
    // It covers about 0 to 12 at one end and 13 to 25 at the other, which is why the track is
    // probed at x = 21 when unchecked and at x = 4 when checked.
    void knobAndTrackPixels_data()
    {
        QTest::addColumn<double>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("knobCentre");
        QTest::addColumn<QPoint>("emptyKnobPlace");
        QTest::addColumn<QPoint>("trackProbe");
        QTest::addColumn<QColor>("knobColor");
        QTest::addColumn<QColor>("trackColor");
        // The track spans (3, 6)-(22, 13); probes avoid the knob.
        QTest::newRow("unchecked") << 0.0 << true << QPoint(6, 10) << QPoint(19, 10) << QPoint(21, 7) << knob
                                   << offTrack;
        QTest::newRow("checked") << 1.0 << true << QPoint(19, 10) << QPoint(6, 10) << QPoint(4, 7) << knob << onTrack;
        QTest::newRow("disabled unchecked") << 0.0 << false << QPoint(6, 10) << QPoint(19, 10) << QPoint(21, 7)
                                            << knobGrey << offTrack;
        // A disabled on track shows at 60% over the black background: 255 * 0.6 = 153. The off
        // track in the row above keeps its full colour.
        QTest::newRow("disabled checked") << 1.0 << false << QPoint(19, 10) << QPoint(6, 10) << QPoint(4, 7)
                                          << knobGrey << QColor(153, 0, 0);
        // At half way the off track at half strength over black gives (0, 0, 128); the on track at
        // half strength over that gives (128, 0, 64). The knob's centre is near 6 + 13 / 2 = 12.5,
        // and the empty place is taken at x = 24, beyond the track's end.
        QTest::newRow("halfway cross-fade") << 0.5 << true << QPoint(12, 10) << QPoint(24, 10) << QPoint(21, 7)
                                            << knob << QColor(128, 0, 64);
    }
    void knobAndTrackPixels()
    {
        QFETCH(double, state);
        QFETCH(bool, enabled);
        QFETCH(QPoint, knobCentre);
        QFETCH(QPoint, emptyKnobPlace);
        QFETCH(QPoint, trackProbe);
        QFETCH(QColor, knobColor);
        QFETCH(QColor, trackColor);
        PaintedBox painted;
        painted.box.enabled = enabled;
        painted.box.set_anim_state(state);
        const QImage image = painted.image();
        QCOMPARE(image.pixelColor(knobCentre), knobColor);
        // Guards against a knob painted at the wrong end, or at both.
        QVERIFY(image.pixelColor(emptyKnobPlace) != knobColor);
        QVERIFY2(close_to(image.pixelColor(trackProbe), trackColor),
                 qPrintable(image.pixelColor(trackProbe).name()));
        QCOMPARE(image.pixelColor(trackProbe.x(), 4), QColor(Qt::black));   // above the track
        QCOMPARE(image.pixelColor(trackProbe.x(), 15), QColor(Qt::black));  // below it
    }

    void knobFollowsTheHeightAndNeedsNoArtwork()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 40, 31));
        // Null pixmaps stand for a box without artwork: the knob must still be painted, and the
        // track left out.
        box.trackOnPixmap = QPixmap();
        box.trackOffPixmap = QPixmap();
        Theme::set_palette_color(&box, QPalette::Window, Qt::black);
        box.set_checked(true);
        const QImage image = box.grab().toImage();
        // Centre y = (31 - 12) / 2 + 6 = 15; the radius is 6.
        QCOMPARE(image.pixelColor(19, 15), knob);
        // The knob reaches from about y = 9 to y = 21, so y = 10 lies just inside it and y = 22
        // just outside. In the same way x = 12 is just left of its edge at 13, yet within the
        // track's span, so black there proves that no track was drawn.
        QCOMPARE(image.pixelColor(19, 10), knob);
        QCOMPARE(image.pixelColor(19, 22), QColor(Qt::black));
        QCOMPARE(image.pixelColor(12, 15), QColor(Qt::black));  // no track drawn
    }

    // Pictures larger than the track are scaled to it; a picture given after a first paint is the
    // one drawn next, at either state.
    void trackShowsPicturesGivenAfterPainting_data()
    {
        QTest::addColumn<double>("state");
        QTest::newRow("unchecked") << 0.0;
        QTest::newRow("checked") << 1.0;
    }
    void trackShowsPicturesGivenAfterPainting()
    {
        QFETCH(double, state);
        ViewCheckbox box(nullptr, QRect(0, 0, 60, 20));
        Theme::set_palette_color(&box, QPalette::Window, Qt::black);
        box.set_anim_state(state);
        const QPoint probe = state == 0.0 ? QPoint(21, 9) : QPoint(4, 9);  // clear of the knob
        // This first grab makes the box paint with its earlier picture, so anything it keeps from
        // painting exists before the picture is replaced.
        const QColor before = box.grab().toImage().pixelColor(probe);
        // Twice the track's size in both directions, so it has to be scaled down.
        QPixmap picture(40, 16);
        picture.fill(QColor(0, 200, 0));
        (state == 0.0 ? box.trackOffPixmap : box.trackOnPixmap) = picture;
        const QImage image = box.grab().toImage();
        QVERIFY(before != QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(probe), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(probe.x(), 5), QColor(Qt::black));  // above the track
    }

    // Boxes shown one after the other into a shown window reach the screen whole, labels
    // included; showing a box without a label loses nothing of the one shown before.
    void shownBoxesReachTheScreenWhole()
    {
        QWidget window;
        window.resize(200, 40);
        Theme::set_palette_color(&window, QPalette::Window, Qt::black);
        auto* first = new ViewCheckbox(&window, QRect(0, 5, 90, 25), QStringLiteral("Loop"));
        auto* second = new ViewCheckbox(&window, QRect(100, 5, 40, 25));
        // Hidden explicitly, so that showing the window does not show the boxes with it; each is
        // then shown on its own into a window already on screen.
        first->hide();
        second->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first->show();
        second->show();
        // Reads back what the screen really holds, whereas window.grab() paints everything anew.
        // Comparing the two reveals a region that was never repainted. Both are converted to one
        // format so that only the pixels count.
        const auto onScreen = [&window] {
            return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // Retries, because painting and the screen's update happen after show() has returned.
        QTRY_COMPARE(onScreen(), window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void labelGeometry_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QRect>("expected");
        // The label starts at 25 plus the offset and takes the rest of the width: with offset 10
        // it starts at 35 and is 200 - 35 = 165 wide.
        QTest::newRow("no offset") << 0 << QRect(25, 0, 175, 20);
        QTest::newRow("offset 10") << 10 << QRect(35, 0, 165, 20);
    }
    void labelGeometry()
    {
        QFETCH(int, offset);
        QFETCH(QRect, expected);
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop", offset);
        QVERIFY(box.label);
        QCOMPARE(box.label->geometry(), expected);
        QCOMPARE(box.label->text(), QString("Loop"));
        // Qt holds back the resize event of a hidden widget until it is shown, so the box must be
        // visible for the label to follow the new size at once.
        box.show();
        box.resize(300, 30);
        QCOMPARE(box.label->geometry(), QRect(expected.x(), 0, 300 - expected.x(), 30));
    }

    void withoutTextOnlyTheSwitchReacts()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20));
        QCOMPARE(box.label, nullptr);
        QVERIFY(box.findChildren<ViewLabel*>().isEmpty());
        box.resize(250, 20);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(box.is_checked());
    }

    void clickSetsTheStateAtOnceAndAnimatesTheLook()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop");
        // The label's opacity is 0.6 when unchecked and 1.0 when checked.
        QCOMPARE(label_opacity(box), 0.6f);
        QCOMPARE(box.anim_state, 0.0);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(box.is_checked());
        // The press is delivered synchronously and no event loop has run since, so the look still
        // lags behind the state.
        QVERIFY(box.anim_state < 1.0);
        QTRY_COMPARE(box.anim_state, 1.0);
        QTRY_COMPARE(label_opacity(box), 1.0f);

        // Two quick clicks: the look ends at the state of the last one.
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(box.is_checked());
        // A fixed wait instead of a retry: the look may still be at 1.0 right after the clicks,
        // and a retry would pass at once without showing where the animations end.
        QTest::qWait(200);
        QCOMPARE(box.anim_state, 1.0);
        QCOMPARE(label_opacity(box), 1.0f);
    }

    void everyButtonTogglesInSignalOrder_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void everyButtonTogglesInSignalOrder()
    {
        QFETCH(Qt::MouseButton, button);
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop");
        box.senderTag = 42;
        QStringList order;
        connect(&box, &ViewCheckbox::act_mouse_clic, this, [&] { order << "act_mouse_clic"; });
        // The state is read inside the slot, which shows that the box has already changed when the
        // signal goes out: the first press reports 1, the second 0.
        connect(&box, &ViewCheckbox::ViewCheckboxDelegate, this, [&](uint32_t tag) {
            order << QStringLiteral("delegate %1 %2").arg(tag).arg(box.is_checked());
        });
        QTest::mousePress(&box, button, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(order, QStringList({"act_mouse_clic", "delegate 42 1"}));
        QTest::mousePress(&box, button, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(order.size(), 4);
        QCOMPARE(order.last(), QString("delegate 42 0"));
    }

    void labelTakesOnlyLeftClicks()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop");
        QSignalSpy toggles(&box, &ViewCheckbox::ViewCheckboxDelegate);
        // The box itself toggles on any of the three buttons tried above, so a right press on the
        // label must not be passed on to it as its parent.
        QTest::mousePress(box.label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(toggles.size(), 0);
        QVERIFY(!box.is_checked());
        QTest::mousePress(box.label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(toggles.size(), 1);
        QVERIFY(box.is_checked());
    }

    // A press on the label toggles the box before the label's other receivers hear of it, and not
    // while the label's signals are blocked; a label moved elsewhere still toggles its box, and a
    // box deleted by a slot of its toggle ends the press quietly.
    void labelPressTogglesFirst()
    {
        QWidget window;
        auto* box = new ViewCheckbox(&window, QRect(0, 0, 200, 20), "Loop");
        QStringList heard;
        // Records the box's state at the moment of each signal, so the list shows both the order
        // and what each receiver finds.
        const auto note = [&](const char* who) { heard << QStringLiteral("%1 %2").arg(who).arg(box->is_checked()); };
        connect(box->label, &ViewLabel::ViewLabel_Clic, this, [&] { note("label"); });
        connect(box, &ViewCheckbox::ViewCheckboxDelegate, this, [&] { note("box"); });
        QTest::mousePress(box->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(heard, QStringList({"box 1", "label 1"}));

        box->label->blockSignals(true);
        QTest::mousePress(box->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The box was checked by the press before; had the blocked one counted, it would now be
        // unchecked.
        QVERIFY(box->is_checked());
        box->label->blockSignals(false);

        ViewLabel* label = box->label;
        // The label is now a sibling of its box, so the toggle cannot depend on the label being a
        // child.
        label->setParent(&window);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!box->is_checked());
        label->setParent(box);
        // The box outlives its label here and is destroyed later with the window, so its
        // destruction must cope with the label having gone.
        delete label;

        auto* doomed = new ViewCheckbox(&window, QRect(0, 30, 200, 20), "Loop");
        // Deleting the box also deletes its child label, which is still handling the press at that
        // moment. After the signal returns, neither object may be touched.
        connect(doomed, &ViewCheckbox::ViewCheckboxDelegate, this, [doomed] { delete doomed; });
        QPointer<ViewCheckbox> alive(doomed);
        QTest::mousePress(doomed->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!alive);
    }

    void disabledBoxIgnoresClicks()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop");
        box.enabled = false;
        QSignalSpy toggles(&box, &ViewCheckbox::ViewCheckboxDelegate);
        QSignalSpy clicks(&box, &ViewCheckbox::act_mouse_clic);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The label is a second way to toggle, so it has to respect the box's field as well.
        QTest::mousePress(box.label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!box.is_checked());
        QCOMPARE(toggles.size(), 0);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(box.anim_state, 0.0);
    }

    void partialStateResolvesToUnchecked()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop");
        // A partly checked box goes to unchecked on a press, not to checked, and the toggle is
        // still signalled once. Only the next press checks it, from where it behaves as an
        // ordinary box.
        box.partiallyChecked = true;
        box.set_anim_state(0.5);
        QSignalSpy toggles(&box, &ViewCheckbox::ViewCheckboxDelegate);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!box.is_checked());
        QVERIFY(!box.partiallyChecked);
        QCOMPARE(toggles.size(), 1);
        QTRY_COMPARE(box.anim_state, 0.0);
        QTRY_COMPARE(label_opacity(box), 0.6f);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(box.is_checked());
        QCOMPARE(toggles.size(), 2);
    }

    void setCheckedIsImmediateAndSilent()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop");
        QSignalSpy toggles(&box, &ViewCheckbox::ViewCheckboxDelegate);
        QSignalSpy notifies(&box, &ViewCheckbox::anim_state_changed);
        box.set_checked(true);
        QVERIFY(box.is_checked());
        QCOMPARE(box.anim_state, 1.0);
        QCOMPARE(label_opacity(box), 1.0f);
        // Nothing is left to run: the look is already final and no animation object exists under
        // the box.
        QVERIFY(box.findChildren<QPropertyAnimation*>().isEmpty());

        // The effect's address is kept to show that a repeated call with the same value does not
        // replace it.
        QGraphicsEffect* effect = box.label->graphicsEffect();
        box.set_checked(true);  // already checked: nothing happens
        QCOMPARE(box.label->graphicsEffect(), effect);
        QCOMPARE(toggles.size(), 0);
        QCOMPARE(notifies.size(), 0);
        QCOMPARE(box.property("anim_state").toDouble(), 1.0);
        // The property can be read and written by name, as QPropertyAnimation needs. Writing it
        // sends no change signal.
        QVERIFY(box.setProperty("anim_state", 0.25));
        QCOMPARE(box.anim_state, 0.25);
        QCOMPARE(notifies.size(), 0);
    }

    // Qt's flag, on the box or on a parent, gives the disabled look of enabled = false and stops
    // the toggles; the label keeps the opacity of the state.
    void qtDisabledLooksAndActsDisabled_data()
    {
        QTest::addColumn<bool>("throughParent");
        QTest::newRow("the box itself") << false;
        QTest::newRow("through its parent") << true;
    }
    void qtDisabledLooksAndActsDisabled()
    {
        QFETCH(bool, throughParent);
        // Declared before the painted box, so it is destroyed after it. Otherwise it would delete
        // a child that it does not own on the heap.
        QWidget parent;
        PaintedBox painted;
        ViewCheckbox& box = painted.box;
        box.setParent(&parent);
        box.setText(QStringLiteral("Loop"));
        box.set_checked(true);
        QSignalSpy toggles(&box, &ViewCheckbox::ViewCheckboxDelegate);
        QWidget* switched = throughParent ? &parent : static_cast<QWidget*>(&box);

        switched->setEnabled(false);
        // is_enabled() takes Qt's flag into account, also when a parent was disabled, while the
        // box's own field keeps its value.
        QVERIFY(!box.is_enabled());
        QVERIFY(box.enabled);
        QImage image = painted.image();
        QCOMPARE(image.pixelColor(19, 10), knobGrey);
        QVERIFY2(close_to(image.pixelColor(4, 7), QColor(153, 0, 0)), qPrintable(image.pixelColor(4, 7).name()));
        QCOMPARE(label_opacity(box), 1.0f);
        // Called directly, because Qt withholds mouse presses from a disabled widget; this way the
        // check inside the toggle itself is tested.
        box.user_toggle();
        QVERIFY(box.is_checked());
        QCOMPARE(toggles.size(), 0);

        // Enabling again must bring back both the look and the toggling without any further call
        // on the box.
        switched->setEnabled(true);
        QVERIFY(box.is_enabled());
        image = painted.image();
        QCOMPARE(image.pixelColor(19, 10), knob);
        QCOMPARE(label_opacity(box), 1.0f);
        box.user_toggle();
        QVERIFY(!box.is_checked());
        QCOMPARE(toggles.size(), 1);
    }

    // uic writes the text last (it is translatable): a label made then shows the state already set.
    void formPropertiesInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::newRow("checked, then text") << QStringList{"checked", "text"};
        QTest::newRow("text, then checked") << QStringList{"text", "checked"};
    }
    void formPropertiesInAnyOrder()
    {
        QFETCH(QStringList, order);
        QWidget parent;
        ViewCheckbox box(&parent);
        QSignalSpy checked(&box, &ViewCheckbox::checkedChanged);
        QSignalSpy text(&box, &ViewCheckbox::textChanged);
        // setProperty() returns true only for a declared property, so a name in this map that the
        // class does not declare fails the test.
        const QMap<QString, QVariant> form{{"checked", true}, {"text", QStringLiteral("Loop playback")}};
        for (const QString& name : order)
            QVERIFY(box.setProperty(qPrintable(name), form[name]));
        QVERIFY(box.isChecked());
        QCOMPARE(box.anim_state, 1.0);
        QVERIFY(box.label);
        QCOMPARE(box.label->text(), QStringLiteral("Loop playback"));
        // Holds for both orders: a label made after the state was set starts at the opacity of
        // checked, not at 0.6.
        QCOMPARE(label_opacity(box), 1.0f);
        QCOMPARE(checked.size(), 1);
        QCOMPARE(text.size(), 1);
        QCOMPARE(text[0][0].toString(), QStringLiteral("Loop playback"));
    }

    // The Qt-style setters report once per change and leave the toolkit's signals alone; the
    // toolkit's own set_checked stays silent.
    void qtSettersReportOncePerChange()
    {
        ViewCheckbox box(nullptr, QRect(0, 0, 200, 20), "Loop");
        QSignalSpy checked(&box, &ViewCheckbox::checkedChanged);
        QSignalSpy text(&box, &ViewCheckbox::textChanged);
        QSignalSpy toggles(&box, &ViewCheckbox::ViewCheckboxDelegate);
        box.setChecked(true);
        box.setChecked(true);
        QCOMPARE(checked.size(), 1);
        // The state does change here, yet checkedChanged stays at one report because this setter
        // is silent.
        box.set_checked(false);
        QCOMPARE(checked.size(), 1);
        // The text is the one the box already has, so no change is reported.
        box.setText(QStringLiteral("Loop"));
        QCOMPARE(text.size(), 0);
        box.setText(QStringLiteral("Repeat"));
        QCOMPARE(text.size(), 1);
        QCOMPARE(box.text(), QStringLiteral("Repeat"));
        // Changes made by code never count as a toggle by the user, so the delegate signal has not
        // fired at all.
        QCOMPARE(toggles.size(), 0);
    }

    // Made with a parent alone and given a text, a layout sizes it to show the whole label.
    void parentAloneInALayout()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* box = new ViewCheckbox(&window);
        layout->addWidget(box);
        // The stretch takes up the spare width, so the box gets the size it asks for instead of
        // filling the window.
        layout->addStretch();
        // The text comes after the box has joined the layout, so the size it asks for must include
        // a label that did not exist at that time.
        box->setText(QStringLiteral("Shut down when done"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(box->width() >= box->sizeHint().width());
        // The label fills everything to the right of the 25 pixels kept for the switch, and that
        // must be enough for its whole text.
        QCOMPARE(box->label->geometry(), QRect(25, 0, box->width() - 25, box->height()));
        QVERIFY(box->label->width() >= box->label->sizeHint().width());
        QCOMPARE(box->label->text(), QStringLiteral("Shut down when done"));
    }
};

// Makes a main() that creates the application object and runs the private slots, calling those
// with a _data partner once for each row.
QTEST_MAIN(TestViewCheckbox)
#include "tst_ViewCheckbox.moc"
