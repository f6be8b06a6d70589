/*
 * Runs the same set of toolkit animations with reduced motion off and then on, and compares how
 * each reaches its end state. Each data row holds a Build function that creates a widget under the
 * given parent and returns a Motion, whose two closures start the animation and test its end
 * state. The animations test calls that function once per mode, each time with a new window. The
 * reduced-motion setting is shared by the whole process, so cleanup switches it off after each
 * test.
 */
#include "ToolkitMotion.h"
#include "ViewBtnImage.h"
#include "ViewCheckbox.h"
#include "ViewLabel.h"
#include "ViewSlider.h"

#include <QAbstractAnimation>
#include <QGraphicsOpacityEffect>
#include <QTest>
#include <functional>

namespace {

// One toolkit animation: how to start it and whether its widget shows the end state.
struct Motion
{
    std::function<void()> start;
    std::function<bool()> at_end;
};

using Build = Motion (*)(QWidget* parent);

// Searches all descendants of root, so animations owned by nested child widgets count too. Paused
// and stopped ones add 0.
int running_animations(const QObject* root)
{
    int running = 0;
    for (const QAbstractAnimation* animation : root->findChildren<QAbstractAnimation*>())
        running += animation->state() == QAbstractAnimation::Running;
    return running;
}

double opacity_of(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const ViewLabel*>(widget))
        return label->opacity();
    // A widget drawn opaque needs no effect.
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// The fades run on float key values.
bool near(double actual, double expected)
{
    // The tolerance absorbs float rounding: 0.6f widened to double is about 0.600000024, which
    // differs from 0.6 by roughly 2.4e-8.
    return qAbs(actual - expected) < 1e-6;
}

// The list has two entries so that index 1 exists to fade to. The parent owns the button.
ViewBtnImage* two_picture_button(QWidget* parent, int32_t pressStyle)
{
    auto* button = new ViewBtnImage(parent, QRect(0, 0, 25, 25), QStringList{QString(), QString()});
    button->pressStyle = pressStyle;
    return button;
}

bool rests(const ViewBtnImage* button)
{
    return button->animscale == 1.0 && button->fade_image == 1.0;
}

}  // namespace

// Lets QTest store the function pointer in a data column. The macro has to stand at global scope,
// outside the namespace.
Q_DECLARE_METATYPE(Build)

class TestReducedMotion : public QObject
{
    Q_OBJECT

private slots:
    void off_by_default();
    void animations_data();
    void animations();
    // QTest calls this after every data row, even a failed one, so the next row starts with full
    // motion.
    void cleanup() { ToolkitMotion::set_reduced_motion(false); }
};

void TestReducedMotion::off_by_default()
{
    // Reads the initial setting, so this has to run before anything switches it on. QTest runs the
    // slots in declaration order.
    QVERIFY(!ToolkitMotion::reduced_motion());
    ToolkitMotion::set_reduced_motion(true);
    QVERIFY(ToolkitMotion::reduced_motion());
}

void TestReducedMotion::animations_data()
{
    QTest::addColumn<Build>("build");

    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // Build.
    QTest::newRow("press dip and cross-fade to the next picture") << Build([](QWidget* parent) {
        ViewBtnImage* button = two_picture_button(parent, 0);
        return Motion{[button] { QTest::mousePress(button, Qt::LeftButton); },
                      [button] { return rests(button) && button->image_index() == 1; }};
    });
    QTest::newRow("short dip") << Build([](QWidget* parent) {
        ViewBtnImage* button = two_picture_button(parent, 1);
        // A dip ends where it began, so at_end also holds before the start; for this row the count
        // of running animations shows that something moved.
        return Motion{[button] { QTest::mousePress(button, Qt::LeftButton); }, [button] { return rests(button); }};
    });
    QTest::newRow("cross-fade from code") << Build([](QWidget* parent) {
        ViewBtnImage* button = two_picture_button(parent, 0);
        return Motion{[button] { button->set_image_index(1, true); },
                      [button] { return rests(button) && button->image_index() == 1; }};
    });
    QTest::newRow("label fade") << Build([](QWidget* parent) {
        auto* label = new ViewLabel(parent, QRect(0, 0, 80, 20), "text");
        return Motion{[label] { label->fade_opacity(1.0f, 0.6f, 150); },
                      [label] { return near(opacity_of(label), 0.6); }};
    });
    QTest::newRow("checkbox knob and label fade") << Build([](QWidget* parent) {
        auto* box = new ViewCheckbox(parent, QRect(0, 0, 200, 20), "Loop");
        return Motion{[box] { box->user_toggle(); },
                      [box] { return box->anim_state == 1.0 && near(opacity_of(box->label), 1.0); }};
    });
    QTest::newRow("slider fade") << Build([](QWidget* parent) {
        auto* slider = new ViewSlider(parent, QRect(0, 0, 85, 11), 0, 10, 5);
        return Motion{[slider] { slider->fade_disabled(150); },
                      [slider] { return near(opacity_of(slider), 0.6); }};
    });
}

void TestReducedMotion::animations()
{
    QFETCH(Build, build);

    // As the toolkit draws it by default: moving for a while, then at the end.
    {
        QWidget window;
        const Motion motion = build(&window);
        motion.start();
        QVERIFY(running_animations(&window) > 0);
        QTRY_VERIFY(motion.at_end());
        QTRY_COMPARE(running_animations(&window), 0);
    }

    // With reduced motion: at the end at once, and nothing left running or waiting.
    ToolkitMotion::set_reduced_motion(true);
    // Built after the switch, so the setting already holds during construction as well as at the
    // start.
    QWidget window;
    const Motion motion = build(&window);
    motion.start();
    QVERIFY(motion.at_end());
    QCOMPARE(running_animations(&window), 0);
    // No event loop runs here, so objects released with deleteLater would still be listed as
    // children; this deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.findChildren<QAbstractAnimation*>().isEmpty());
}

QTEST_MAIN(TestReducedMotion)
#include "tst_ReducedMotion.moc"
