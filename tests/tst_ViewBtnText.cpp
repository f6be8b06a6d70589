/*
 * Checks the colours, click signals and text handling of ViewBtnText. Hover and clicks are
 * synthesised: events are handed to the widget, and the tests then read its palette or a signal
 * spy. Each test builds its own buttons, so no hover or disabled state carries over.
 */
#include "TestSupport.h"
#include "ViewBtnText.h"

#include <QTextDocument>
#include <QtTest>

namespace {

// Reads the Active colour group, so the answer does not depend on whether the window is active.
// The widget's own backgroundRole picks the palette entry to look at.
QColor background(const QWidget& widget)
{
    return widget.palette().color(QPalette::Active, widget.backgroundRole());
}

}  // namespace

class TestViewBtnText : public QObject
{
    Q_OBJECT

private slots:
    // A button is a plain-text label that takes the focus; QLabel would give it a whole text document.
    void focusedButtonHasNoTextDocument()
    {
        QWidget window;
        window.resize(200, 100);
        auto* button = new ViewBtnText(&window, QRect(10, 10, 100, 30), "Reset");
        new ViewBtnText(&window, QRect(10, 50, 100, 30), "Apply");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        QVERIFY(window.findChildren<QTextDocument*>().isEmpty());
        QCOMPARE(button->text(), QString("Reset"));
        // Renamed later, as an owner or a change of language does, it still has none.
        button->set_text("Reset all");
        QVERIFY(window.findChildren<QTextDocument*>().isEmpty());
        QCOMPARE(button->text(), QString("Reset all"));
        QVERIFY(button->hasFocus());
    }

    // Hover shows as a palette change: 232D36 at rest, 45586A while the pointer is inside, and
    // 232D36 again after the leave.
    void defaultColoursFollowThePointer()
    {
        ViewBtnText button(nullptr, QRect(0, 0, 80, 25), "OK");
        button.set_default_colors();
        QCOMPARE(background(button), QColor(0x23, 0x2D, 0x36));
        send_enter(&button);
        QCOMPARE(background(button), QColor(0x45, 0x58, 0x6A));
        send_leave(&button);
        QCOMPARE(background(button), QColor(0x23, 0x2D, 0x36));
        QCOMPARE(button.alignment(), Qt::AlignCenter);
    }

    // Until set_default_colors is called, enter and leave must not touch the background, and the
    // button must not fill it either, so the parent shows through.
    void withoutColoursTheBackgroundStays()
    {
        QWidget parent;
        ViewBtnText button(&parent, QRect(0, 0, 80, 25), "OK");
        const QColor before = background(button);
        send_enter(&button);
        QCOMPARE(background(button), before);
        send_leave(&button);
        QCOMPARE(background(button), before);
        QVERIFY(!button.autoFillBackground());
    }

    // The press alone emits both signals; no release is needed. The button's signal carries its
    // senderTag 2 and the modifiers, while the label's signal carries 0, so the tag a receiver
    // gets depends on which one it connects to.
    void clickCarriesTheButtonsOwnTag()
    {
        ViewBtnText button(nullptr, QRect(0, 0, 80, 25), "OK");
        button.senderTag = 2;
        QSignalSpy buttonClicks(&button, &ViewBtnText::ViewBtnText_Clic);
        QSignalSpy labelClicks(&button, &ViewLabel::ViewLabel_Clic);
        QTest::mousePress(&button, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(3, 3));
        QCOMPARE(buttonClicks.size(), 1);
        QCOMPARE(buttonClicks[0][0].toUInt(), 2u);
        QCOMPARE(buttonClicks[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(labelClicks[0][0].toUInt(), 0u);

        QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(buttonClicks.size(), 1);
        button.disable();
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(buttonClicks.size(), 1);
    }

    // disable() does not reset a hovered button: the hover colour lasts until the leave, and a
    // later enter no longer brings it back.
    void disablingKeepsHoverUntilLeave()
    {
        ViewBtnText button(nullptr, QRect(0, 0, 80, 25), "OK");
        button.set_default_colors();
        send_enter(&button);
        button.disable();
        QCOMPARE(background(button), QColor(0x45, 0x58, 0x6A));
        send_leave(&button);
        QCOMPARE(background(button), QColor(0x23, 0x2D, 0x36));
        send_enter(&button);
        QCOMPARE(background(button), QColor(0x23, 0x2D, 0x36));
    }
};

QTEST_MAIN(TestViewBtnText)
#include "tst_ViewBtnText.moc"
