/*
 * Sends synthetic mouse releases and property writes to a colour swatch, then checks its centre
 * pixel, its public fields and the signals it sent. A callback placed in the swatch's colorChooser
 * hook answers at once, so no test waits on a dialog. Each test builds its own window and swatch,
 * brings the swatch to its starting state and only then attaches the signal spies, so the counts
 * cover just the actions under test.
 */
#include "ViewParamsColor.h"

#include <QtTest>

namespace {

// Stands in for the modal chooser: records how it was asked and answers with a fixed colour.
struct FakeChooser
{
    // An invalid colour, which is what QColor() gives, plays the part of a cancelled dialog.
    QColor answer;
    int calls = 0;
    QColor initial;
    QWidget* dialogParent = nullptr;

    // The lambda holds a pointer to this object rather than a copy, so the chooser must still
    // exist whenever the swatch calls it.
    void install(ViewParamsColor& swatch)
    {
        swatch.colorChooser = [this](const QColor& from, QWidget* parent) {
            ++calls;
            initial = from;
            dialogParent = parent;
            return answer;
        };
    }
};

// Renders the swatch and samples its middle, pixel (20, 10) for the 40 by 20 swatches used here,
// so a stored colour that was never painted is noticed.
QColor shown(ViewParamsColor& swatch)
{
    return swatch.grab().toImage().pixelColor(swatch.width() / 2, swatch.height() / 2);
}

}  // namespace

class TestParamsColor : public QObject
{
    Q_OBJECT

private slots:
    void newSwatchIsWhiteAndQuiet()
    {
        QWidget window;
        ViewParamsColor swatch(&window, QRect(0, 0, 40, 20));
        QSignalSpy changed(&swatch, &ViewParamsColor::ViewParamsColor_ValueChanged);
        QCOMPARE(swatch.currentColor, QColor(255, 255, 255));
        QCOMPARE(swatch.defaultColor, QColor(255, 255, 255));
        QCOMPARE(shown(swatch), QColor(Qt::white));
        QCOMPARE(swatch.grab().toImage().pixelColor(0, 0), QColor(Qt::white));  // no border
        QCOMPARE(changed.size(), 0);
    }

    void altReleaseRestoresTheDefaultWithoutChooser()
    {
        QWidget window;
        ViewParamsColor swatch(&window, QRect(0, 0, 40, 20));
        FakeChooser chooser;
        chooser.install(swatch);
        swatch.senderTag = 3;
        // A current colour that differs from the white default makes the restore visible in the
        // picture.
        swatch.currentColor = Qt::red;
        QSignalSpy changed(&swatch, &ViewParamsColor::ViewParamsColor_ValueChanged);

        // Only the release is sent, with no press before it, so the reaction has to hang on the
        // release event alone.
        QTest::mouseRelease(&swatch, Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(chooser.calls, 0);
        QCOMPARE(shown(swatch), QColor(Qt::white));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0], (QVariantList{3u, QColor(Qt::white)}));

        QTest::mouseRelease(&swatch, Qt::LeftButton, Qt::AltModifier);  // already the default: still reported
        QCOMPARE(changed.size(), 2);
    }

    void releaseOpensTheChooser_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("reports");
        QTest::newRow("left, blue chosen") << int(Qt::LeftButton) << QColor(Qt::blue) << QColor(Qt::blue) << 1;
        QTest::newRow("right, blue chosen") << int(Qt::RightButton) << QColor(Qt::blue) << QColor(Qt::blue) << 1;
        QTest::newRow("same colour confirmed") << int(Qt::LeftButton) << QColor(Qt::green) << QColor(Qt::green) << 1;
        // The invalid answer must leave the starting green in place and send nothing, unlike the
        // row above, where confirming the same green still counts as one report.
        QTest::newRow("cancelled") << int(Qt::LeftButton) << QColor() << QColor(Qt::green) << 0;
    }

    void releaseOpensTheChooser()
    {
        QFETCH(int, button);
        QFETCH(QColor, answer);
        QFETCH(QColor, expected);
        QFETCH(int, reports);
        QWidget window;
        ViewParamsColor swatch(&window, QRect(0, 0, 40, 20));
        FakeChooser chooser;
        chooser.answer = answer;
        chooser.install(swatch);
        swatch.senderTag = 8;
        swatch.currentColor = Qt::green;
        QSignalSpy changed(&swatch, &ViewParamsColor::ViewParamsColor_ValueChanged);

        QTest::mouseRelease(&swatch, Qt::MouseButton(button));
        QCOMPARE(chooser.calls, 1);
        QCOMPARE(chooser.initial, QColor(Qt::green));
        // The dialog is parented to the swatch's own parent, not to the swatch.
        QCOMPARE(chooser.dialogParent, &window);
        QCOMPARE(swatch.currentColor, expected);
        QCOMPARE(shown(swatch), expected);
        QCOMPARE(changed.size(), reports);
        // A cancelled choice leaves the spy empty, and indexing an empty list is not allowed.
        if (reports)
            QCOMPARE(changed[0], (QVariantList{8u, expected}));
    }

    // The owner's writes repaint and report through the Qt-style signals only, once per change;
    // Alt-release then restores the default written.
    void qtSettersReportOncePerChange()
    {
        QWidget window;
        ViewParamsColor swatch(&window, QRect(0, 0, 40, 20));
        QSignalSpy user(&swatch, &ViewParamsColor::ViewParamsColor_ValueChanged);
        QSignalSpy color(&swatch, &ViewParamsColor::colorChanged);
        QSignalSpy defaults(&swatch, &ViewParamsColor::defaultColorChanged);
        swatch.setCurrentColor(Qt::red);
        swatch.setCurrentColor(Qt::red);
        swatch.setDefaultColor(Qt::blue);
        swatch.setDefaultColor(Qt::blue);
        // Writing a new default must not touch the colour on show, so the swatch is still red
        // here.
        QCOMPARE(shown(swatch), QColor(Qt::red));
        QCOMPARE(color.size(), 1);
        QCOMPARE(color[0][0].value<QColor>(), QColor(Qt::red));
        QCOMPARE(defaults.size(), 1);
        QCOMPARE(user.size(), 0);

        QTest::mouseRelease(&swatch, Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(shown(swatch), QColor(Qt::blue));
        QCOMPARE(user.size(), 1);
        // The restore went from red to blue, a real change, so it adds a second colorChanged
        // beside the user report.
        QCOMPARE(color.size(), 2);
        QTest::mouseRelease(&swatch, Qt::LeftButton, Qt::AltModifier);  // reported again, but no change
        QCOMPARE(user.size(), 2);
        QCOMPARE(color.size(), 2);
    }
};

QTEST_MAIN(TestParamsColor)
#include "tst_ParamsColor.moc"
