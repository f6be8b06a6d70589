/*
 * Checks the picture widgets and the cursor keeper through what a user or caller would notice:
 * pixels taken with grab(), signals caught by spies, log lines, and the application's override
 * cursor. Qt Test calls initTestCase first, which writes a red and a blue picture to a temporary
 * directory, and most tests then build their own widgets from those two paths. Functions ending in
 * _data supply the rows that the function of the same name fetches. The override cursor stack
 * belongs to the whole application, so a test that pushes onto it must leave it empty for the next
 * one.
 */
#include "HoverCursor.h"
#include "TestSupport.h"
#include "ViewBtnImage.h"
#include "View_SimpleImage.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Used as a button's parent. Qt passes a mouse event that a child ignores on to its parent, so
// counts of zero show that the button kept the event for itself.
class PressCounter : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// The smallest drawing scale seen while the event loop runs for the given time.
double smallest_scale_during(const ViewBtnImage& button, int ms)
{
    // Starting from the current scale means a button that never moves returns exactly its resting
    // value. The result is the lowest sample, not necessarily the true bottom of the dip.
    double smallest = button.animscale;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        // qWait runs the event loop, which the animations need in order to advance; a plain sleep
        // would hold them still.
        QTest::qWait(2);
        smallest = qMin(smallest, button.animscale);
    }
    return smallest;
}

// overrideCursor() is null while the stack is empty, so that test has to come before shape(). Only
// the top of the stack is looked at.
bool pointing_hand_shown()
{
    return QGuiApplication::overrideCursor()
           && QGuiApplication::overrideCursor()->shape() == Qt::PointingHandCursor;
}

}  // namespace

class TestImages : public QObject
{
    Q_OBJECT

private:
    // Owns the picture files and deletes them with the test object, so the paths below stay usable
    // for the whole run.
    QTemporaryDir dir;
    QString red, blue;

    // The format follows from the name's suffix. PNG is lossless, so tests can compare the colours
    // read back exactly.
    QString write_picture(const QString& name, QColor colour, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        red = write_picture("red.png", Qt::red, QSize(256, 256));
        blue = write_picture("blue.png", Qt::blue, QSize(256, 256));
    }

    // The picture is square, so its drawn side is the smaller widget side and the rest is split
    // evenly. At 300 x 200 the side is 200 and the left margin is (300 - 200) / 2 = 50.
    void simpleImageFitsAndCentres_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("wide") << QSize(300, 200) << QRect(50, 0, 200, 200);
        QTest::newRow("tall") << QSize(100, 300) << QRect(0, 100, 100, 100);
        QTest::newRow("square") << QSize(300, 300) << QRect(0, 0, 300, 300);
    }

    void simpleImageFitsAndCentres()
    {
        QFETCH(QSize, widget);
        QFETCH(QRect, drawn);
        View_SimpleImage image(nullptr, QRect(QPoint(0, 0), widget), red);
        const QImage shot = image.grab().toImage();
        // The corners are sampled one pixel inside. QRect's bottomRight() is the last pixel within
        // it, so the wide row, whose corner is (249, 199), is read at (248, 198).
        QCOMPARE(shot.pixelColor(drawn.center()), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(drawn.topLeft() + QPoint(1, 1)), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(drawn.bottomRight() - QPoint(1, 1)), QColor(Qt::red));
        // Without a margin on this side there is nothing to sample, and left - 2 would fall
        // outside the image.
        if (drawn.left() > 0)
            QVERIFY(shot.pixelColor(drawn.left() - 2, drawn.center().y()) != QColor(Qt::red));
        if (drawn.top() > 0)
            QVERIFY(shot.pixelColor(drawn.center().x(), drawn.top() - 2) != QColor(Qt::red));
    }

    // The scaled picture is kept between paints, never past a change of size or picture.
    void simpleImageRescalesOnlyWhenAsked()
    {
        View_SimpleImage image(nullptr, QRect(0, 0, 300, 200), red);
        QCOMPARE(image.grab().toImage().pixelColor(60, 100), QColor(Qt::red));
        image.resize(100, 300);  // now 100 x 100 in the middle
        QImage shot = image.grab().toImage();
        // Rows 100 to 199 are now covered, so row 110 is red and row 90 is background. A stale 200
        // pixel copy, centred, would cover rows 50 to 249 and turn row 90 red.
        QCOMPARE(shot.pixelColor(50, 110), QColor(Qt::red));
        QVERIFY(shot.pixelColor(50, 90) != QColor(Qt::red));
        // The size stays the same here, so a kept copy that was checked against size alone would
        // still show red.
        image.set_image(blue);
        QCOMPARE(image.grab().toImage().pixelColor(50, 150), QColor(Qt::blue));
    }

    // Copies of a pixmap have the same cacheKey until one is changed, while decoding the file
    // again would give a new key. Red stands second in one list, so the match depends on the path
    // and not on the position.
    void picturesAreDecodedOncePerPath()
    {
        ViewBtnImage first(nullptr, QRect(0, 0, 10, 10), red);
        ViewBtnImage second(nullptr, QRect(0, 0, 10, 10), QStringList{blue, red});
        View_SimpleImage simple(nullptr, QRect(0, 0, 10, 10), red);
        QCOMPARE(second.images[1].cacheKey(), first.images[0].cacheKey());
        QCOMPARE(simple.image().cacheKey(), first.images[0].cacheKey());
    }

    void simpleImageMissingLogsOnceAndDrawsNothing()
    {
        // The capture has to exist before the widget, because the message comes during
        // construction.
        LogCapture log;
        View_SimpleImage image(nullptr, QRect(0, 0, 50, 50), "/nonexistent/picture.png");
        QCOMPARE(log.lines, QStringList{"Can't load View Image : ' \"/nonexistent/picture.png\" '"});
        // Neither a new size nor a paint may report the missing picture again.
        image.resize(80, 20);
        image.grab();
        QCOMPARE(log.lines.size(), 1);

        View_SimpleImage empty(nullptr, QRect(0, 0, 50, 50));
        empty.grab();
        QCOMPARE(log.lines.size(), 1);
    }

    void pressDipsAndStepsToTheNextPicture()
    {
        ViewBtnImage button(nullptr, QRect(0, 0, 40, 40), QStringList{red, blue});
        button.senderTag = 9;
        QSignalSpy clicks(&button, &ViewBtnImage::ViewBtnImage_Clic);
        QCOMPARE(button.grab().toImage().pixelColor(20, 20), QColor(Qt::red));

        // A press without a release is enough to trigger everything. The checks that follow run
        // before the event loop does, so the fade is still at its start, 0.0, although the index
        // has already moved to 1.
        QTest::mousePress(&button, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(button.image_index(), 1u);
        QCOMPARE(button.fade_image, 0.0);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toUInt(), 9u);
        QCOMPARE(clicks[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ControlModifier));

        const double smallest = smallest_scale_during(button, 200);
        QTRY_COMPARE_WITH_TIMEOUT(button.fade_image, 1.0, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(button.animscale, 1.0, 2000);
        // The dip must be visible but go no lower than 0.9; the 1e-9 allows for floating point
        // rounding.
        QVERIFY2(smallest < 0.95 && smallest >= 0.9 - 1e-9, qPrintable(QString::number(smallest)));
        QCOMPARE(button.grab().toImage().pixelColor(20, 20), QColor(Qt::blue));

        // From the last picture the step wraps round: index 1 of two goes back to 0.
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(button.image_index(), 0u);
    }

    void crossFadeMixesBothPictures()
    {
        ViewBtnImage button(nullptr, QRect(0, 0, 40, 40), QStringList{red, blue});
        // Without animation the index changes at once, which lets the test set fade_image by hand.
        // At 0.0 only the previous picture, red, shows.
        button.set_image_index(1, false);
        button.fade_image = 0.5;
        const QColor mixed = button.grab().toImage().pixelColor(20, 20);
        // One half-opaque picture drawn over another leaves about 255 * 0.5 * 0.5 = 64 of the
        // lower one, so a limit of 60 accepts that as well as an even mix.
        QVERIFY(mixed.red() > 60 && mixed.blue() > 60);
        button.fade_image = 0.0;
        QCOMPARE(button.grab().toImage().pixelColor(20, 20), QColor(Qt::red));
    }

    // A picture drawn smaller than it is gives exactly the pixels of its smooth scaling over the
    // background, wherever the button lies.
    void picturesDrawnSmallerMatchTheirScaling_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("button");
        // Going from 50 to 25 halves both sides, and 100 x 60 to 25 x 15 quarters them. The last
        // row scales by 0.6 across and 0.4 down, so the picture is stretched to the button rather
        // than fitted.
        QTest::newRow("half, at the origin") << QSize(50, 50) << QRect(0, 0, 25, 25);
        QTest::newRow("half, at an odd place") << QSize(50, 50) << QRect(7, 3, 25, 25);
        QTest::newRow("quarter") << QSize(100, 60) << QRect(5, 9, 25, 15);
        QTest::newRow("other ratio") << QSize(50, 50) << QRect(4, 4, 30, 20);
    }

    void picturesDrawnSmallerMatchTheirScaling()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, button);
        // Colours and alpha varying across the picture, so that each sample counts.
        QImage pattern(picture, QImage::Format_ARGB32);
        // The remainders keep each channel within 0 to 255. Pixel (3, 2), for example, gets red
        // 111, green 118, blue 6 and alpha 47.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pattern.setPixelColor(x, y, QColor((x * 37) % 256, (y * 59) % 256, (x * y) % 256, (x * 11 + y * 7) % 256));
        // Rows with the same picture size write the same file again. That is harmless, since the
        // pixels depend only on position and size, so a picture remembered by its path still
        // matches.
        const QString path = dir.filePath(QStringLiteral("pattern_%1x%2.png").arg(picture.width()).arg(picture.height()));
        QVERIFY(pattern.save(path));

        QWidget parent;
        fill_background(&parent, QColor(30, 140, 90));
        parent.resize(40, 40);
        // The parent owns the button and deletes it when the test function ends.
        new ViewBtnImage(&parent, button, path);

        // QImage equality also takes the format into account, so the grabbed image is converted to
        // this same one before comparing.
        QImage expected(parent.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(30, 140, 90));
        {
            // The inner block ends the painter before the finished image is compared.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QPixmap pixmap(path);
            painter.drawPixmap(QRectF(button), pixmap, pixmap.rect());
        }
        for (int pass = 0; pass < 2; ++pass)  // the second from the kept copy
            QCOMPARE(parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }

    void pressStylesWithoutPictureChange_data()
    {
        QTest::addColumn<int>("pressStyle");
        QTest::addColumn<int>("pictures");
        // With one picture there is no other to step to; styles 1 and 5 must stay on the first
        // picture even though a second exists.
        QTest::newRow("style 0, one picture") << 0 << 1;
        QTest::newRow("style 1") << 1 << 2;
        QTest::newRow("style 5") << 5 << 2;
    }

    void pressStylesWithoutPictureChange()
    {
        QFETCH(int, pressStyle);
        QFETCH(int, pictures);
        // The button has no parent, so the smart pointer frees it, also when a failed check leaves
        // the function early.
        std::unique_ptr<ViewBtnImage> button(
            pictures == 1 ? new ViewBtnImage(nullptr, QRect(0, 0, 40, 40), red)
                          : new ViewBtnImage(nullptr, QRect(0, 0, 40, 40), QStringList{red, blue}));
        button->pressStyle = pressStyle;
        QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(button->image_index(), 0u);
        // A fade still at 1.0 right after the press shows that no cross-fade began; the dip is
        // expected all the same.
        QCOMPARE(button->fade_image, 1.0);
        QVERIFY(smallest_scale_during(*button, 60) < 0.95);
        QTRY_COMPARE_WITH_TIMEOUT(button->animscale, 1.0, 2000);
    }

    void rightAndMiddlePresses()
    {
        PressCounter parent;
        ViewBtnImage button(&parent, QRect(0, 0, 40, 40), red);
        QSignalSpy clicks(&button, &ViewBtnImage::ViewBtnImage_Clic);
        QSignalSpy rightClicks(&button, &ViewBtnImage::ViewBtnImage_RightClic);
        QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(rightClicks.size(), 1);
        // Wait for the first dip to end, otherwise the scale measured next could belong to the
        // right press.
        QTRY_COMPARE_WITH_TIMEOUT(button.animscale, 1.0, 2000);
        QTest::mouseClick(&button, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(smallest_scale_during(button, 100) < 0.95);
        // The sum is still the one right click, so the middle press dips without sending either
        // signal.
        QCOMPARE(clicks.size() + rightClicks.size(), 1);
        QCOMPARE(parent.presses + parent.releases, 0);
    }

    void disabledButtonIsInertAndHalfTransparent()
    {
        PressCounter parent;
        ViewBtnImage button(&parent, QRect(0, 0, 40, 40), red);
        QSignalSpy clicks(&button, &ViewBtnImage::ViewBtnImage_Clic);
        button.set_enabled(false);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 0.5);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 0);
        // Exactly 1.0 is expected, not merely close to it: not one sample may differ from the
        // resting scale.
        QCOMPARE(smallest_scale_during(button, 60), 1.0);
        QCOMPARE(parent.presses + parent.releases, 0);
        send_enter(&button);
        QVERIFY(!pointing_hand_shown());

        button.set_enabled(false);
        // Disabling twice must keep the same effect object, not put a new one in its place.
        QCOMPARE(button.graphicsEffect(), effect);
    }

    void setImageIndexRange()
    {
        ViewBtnImage button(nullptr, QRect(0, 0, 40, 40), QStringList{red, blue});
        // Two pictures allow indexes 0 and 1. An index of 2 is ignored and the current one stays.
        button.set_image_index(2, false);
        QCOMPARE(button.image_index(), 0u);
        button.set_image_index(1, false);
        QCOMPARE(button.image_index(), 1u);
        QCOMPARE(button.fade_image, 1.0);
        QCOMPARE(button.grab().toImage().pixelColor(20, 20), QColor(Qt::blue));
    }

    void missingPicturesLog()
    {
        LogCapture log;
        ViewBtnImage empty(nullptr, QRect(0, 0, 40, 40), QString());
        QVERIFY(empty.images.isEmpty());
        empty.grab();
        empty.grab();
        // This message comes with each paint, so two grabs give two lines.
        QCOMPARE(log.count("imgPixNext null"), 2);

        log.clear();
        ViewBtnImage one(nullptr, QRect(0, 0, 40, 40), QString("/missing/one.png"));
        QCOMPARE(log.lines, QStringList{"Can't load Btn Img :  \"/missing/one.png\""});
        // A picture that fails to load still takes its place in the list, which keeps indexes in
        // step with the paths.
        QCOMPARE(one.images.size(), 1);

        log.clear();
        ViewBtnImage two(nullptr, QRect(0, 0, 40, 40), QStringList{red, "/missing/two.png"});
        // The number in the message counts from 1, so the picture at index 1 is reported as 2.
        QCOMPARE(log.lines, QStringList{"Can't load Btn img 2 :  \"/missing/two.png\""});
        QCOMPARE(two.images.size(), 2);
        // A fade below 1.0 is needed for the previous picture to be drawn at all. Before index 0
        // comes the last one, index 1.
        two.fade_image = 0.5;  // the previous picture of index 0 is the missing one
        log.clear();
        two.grab();
        QCOMPARE(log.lines, QStringList{"imgPixPrev null"});
    }

    // Buttons made from the same paths share one list of pictures: each still reports the
    // missing one, and a button that changes its list leaves the others alone.
    void buttonsFromTheSamePathsShareTheirPictures()
    {
        const QStringList paths{red, "/missing/three.png"};
        // Built before the capture starts, so its own message is not among the two counted below.
        ViewBtnImage first(nullptr, QRect(0, 0, 40, 40), paths);
        LogCapture log;
        ViewBtnImage second(nullptr, QRect(0, 0, 40, 40), paths);
        // An equal list built separately: sharing has to go by the paths themselves, not by one
        // QStringList object.
        ViewBtnImage third(nullptr, QRect(0, 0, 40, 40), QStringList{red, "/missing/three.png"});
        QCOMPARE(log.count("Can't load Btn img 2 :  \"/missing/three.png\""), 2);
        // Writing through a shared QList first detaches it, so only this button's list gets the
        // null pixmap.
        second.images[0] = QPixmap();
        QVERIFY(!first.images[0].isNull());
        QVERIFY(!third.images[0].isNull());
        QCOMPARE(first.images[0].toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    void hoverCursorIsPoppedExactlyOnce()
    {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));  // someone else's cursor
        {
            // Created on the heap so that it can be deleted in mid-test, while its cursor is still
            // pushed.
            auto* button = new ViewBtnImage(nullptr, QRect(0, 0, 40, 40), red);
            send_leave(button);  // a leave without an enter pops nothing
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            send_enter(button);
            QVERIFY(pointing_hand_shown());
            button->set_enabled(false);  // disabled under the pointer
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            button->set_enabled(true);
            send_enter(button);
            QVERIFY(pointing_hand_shown());
            delete button;  // destroyed under the pointer
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QGuiApplication::restoreOverrideCursor();
        // Null after one restore means that the button left nothing of its own on the stack.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void qtDisabledButtonIsInertAndHalfTransparent_data()
    {
        QTest::addColumn<bool>("throughParent");
        // Disabling a parent in Qt disables its children too, so both rows must end in the same
        // state.
        QTest::newRow("the button") << false;
        QTest::newRow("its parent") << true;
    }

    // setEnabled(false) is set_enabled(false) as the user sees it: half transparent, no dip, no
    // signal, no pointing hand, presses and releases kept from the parent; the flag stays on.
    void qtDisabledButtonIsInertAndHalfTransparent()
    {
        QFETCH(bool, throughParent);
        QWidget window;
        auto* parent = new PressCounter;
        // The window owns the parent and the parent owns the button, so destroying the window
        // frees both.
        parent->setParent(&window);
        parent->resize(60, 60);
        auto* button = new ViewBtnImage(parent, QRect(10, 10, 40, 40), red);
        QSignalSpy clicks(button, &ViewBtnImage::ViewBtnImage_Clic);
        // set_enabled provides the reference pictures that the look under setEnabled is compared
        // with further down.
        button->set_enabled(false);
        const QImage disabledLook = window.grab().toImage();
        button->set_enabled(true);
        const QImage enabledLook = window.grab().toImage();

        send_enter(button);
        QVERIFY(pointing_hand_shown());
        QWidget* switched = throughParent ? static_cast<QWidget*>(parent) : button;
        switched->setEnabled(false);  // under the pointer
        QVERIFY(!pointing_hand_shown());
        // The button's own flag is untouched by Qt's switch, while is_enabled() needs both to be
        // on.
        QVERIFY(button->enabled);
        QVERIFY(!button->is_enabled());
        QCOMPARE(window.grab().toImage(), disabledLook);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(smallest_scale_during(*button, 60), 1.0);
        QCOMPARE(parent->presses + parent->releases, 0);
        send_leave(button);
        send_enter(button);
        QVERIFY(!pointing_hand_shown());

        switched->setEnabled(true);  // still under the pointer
        // The last enter arrived while the button was disabled, yet the hand appears without
        // another one: the button keeps track of the pointer even when inert.
        QVERIFY(pointing_hand_shown());
        send_leave(button);
        QVERIFY(button->is_enabled());
        QCOMPARE(window.grab().toImage(), enabledLook);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);

        // Either flag off keeps it disabled; made inside a disabled parent, it starts so.
        switched->setEnabled(false);
        button->set_enabled(false);
        switched->setEnabled(true);
        // Qt's side is on again but the button's own flag is off, so the half-transparent effect
        // must remain.
        QVERIFY(button->graphicsEffect());
        parent->setEnabled(false);
        // Declared after the window, it is destroyed first and leaves its parent's list of
        // children, so the parent does not delete it a second time.
        ViewBtnImage late(parent, QRect(0, 0, 20, 20), red);
        QVERIFY(late.graphicsEffect());
        QVERIFY(!late.is_enabled());
    }

    void qtStyleSettersSignalOncePerChange()
    {
        ViewBtnImage button(nullptr, QRect(0, 0, 40, 40), red);
        QSignalSpy tags(&button, &ViewBtnImage::senderTagChanged);
        QSignalSpy styles(&button, &ViewBtnImage::pressStyleChanged);
        button.setSenderTag(4);
        button.setSenderTag(4);
        QVERIFY(button.setProperty("pressStyle", 1));
        QVERIFY(button.setProperty("pressStyle", 1));
        button.setPressStyle(0);
        QCOMPARE(button.senderTag, 4u);
        QCOMPARE(button.pressStyle, 0);
        QCOMPARE(tags.size(), 1);
        // Style changes from 0 to 1 and back to 0 signal twice; the repeated 1 in between adds
        // nothing. setProperty() still returns true for it, since the value was accepted.
        QCOMPARE(styles.size(), 2);
        QCOMPARE(styles[0][0].toInt(), 1);
        // The animations' own properties are not for forms.
        const QMetaObject& meta = ViewBtnImage::staticMetaObject;
        QVERIFY(!meta.property(meta.indexOfProperty("animscale")).isDesignable());
        QVERIFY(!meta.property(meta.indexOfProperty("fade_image")).isDesignable());
        QVERIFY(meta.property(meta.indexOfProperty("pressStyle")).isDesignable());
    }

    // The public cursor keeper pushes once and pops what it pushed, also when destroyed pushed.
    void hoverCursorKeepsTheStackStraight()
    {
        // A cursor beneath the tested ones shows up any pop too many, because this one would then
        // go missing.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        {
            HoverCursor hand;
            HoverCursor blank(Qt::BlankCursor);
            hand.push();
            hand.push();
            QVERIFY(hand.is_pushed());
            QVERIFY(pointing_hand_shown());
            // The second push added nothing, so the first pop already uncovers the wait cursor and
            // the second must leave it there.
            hand.pop();
            hand.pop();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // Left pushed on purpose: the end of the block destroys the object, which has to take
            // its cursor off again.
            blank.push();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
        }
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// Supplies main(), which creates the application object and runs the private slots as tests.
// Because the Q_OBJECT class is defined in a .cpp file, the generated moc code has to be included
// after it.
QTEST_MAIN(TestImages)
#include "tst_Images.moc"
