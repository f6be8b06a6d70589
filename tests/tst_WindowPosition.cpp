/*
 * Checks that window_position adds up a widget's offsets as far as the nearest ancestor with a
 * native window, leaving out that window's place on the screen.
 */
#include "WindowPosition_p.h"

#include <QTest>
#include <QWidget>

class TestWindowPosition : public QObject
{
    Q_OBJECT

private slots:
    void nested_widgets_add_up_to_the_window();
    void stops_at_a_native_ancestor();
    void window_itself_is_at_origin();
};

void TestWindowPosition::nested_widgets_add_up_to_the_window()
{
    QWidget window;
    window.setGeometry(300, 200, 400, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(30, 40, 200, 100);
    auto* inner = new QWidget(panel);
    inner->setGeometry(10, 5, 50, 20);

    // Inner's (10, 5) plus panel's (30, 40) makes (40, 45); the window's own (300, 200) stays out
    // of the sum.
    QCOMPARE(window_position(inner), QPoint(40, 45));  // before the window has a native handle
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window_position(inner), QPoint(40, 45));
    QCOMPARE(window_position(panel), QPoint(30, 40));
}

void TestWindowPosition::stops_at_a_native_ancestor()
{
    QWidget window;
    window.resize(400, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(30, 40, 200, 100);
    // Gives panel a native window of its own, so the sum ends there at (10, 5) instead of reaching
    // (40, 45).
    panel->setAttribute(Qt::WA_NativeWindow);
    auto* inner = new QWidget(panel);
    inner->setGeometry(10, 5, 50, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window_position(inner), QPoint(10, 5));
}

void TestWindowPosition::window_itself_is_at_origin()
{
    QWidget window;
    window.setGeometry(300, 200, 400, 300);
    QCOMPARE(window_position(&window), QPoint(0, 0));
    QCOMPARE(window_position(nullptr), QPoint(0, 0));
}

QTEST_MAIN(TestWindowPosition)
#include "tst_WindowPosition.moc"
