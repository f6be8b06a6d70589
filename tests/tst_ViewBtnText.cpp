/*
 * Checks a text button from outside, through its focus, its painted pixels, its palette and its
 * signals. Background colours are read from the palette, so the colour tests need no shown window,
 * while text placement is measured on a rendered picture. Presses are synthetic and delivered
 * synchronously, so their signals can be checked on the next line. Every test builds its own
 * widgets, and no state passes from one test to another.
 */
#include "TestSupport.h"
#include "ViewBtnText.h"

#include <QTextDocument>
#include <QtTest>

namespace {

// Names the Active group outright, so the answer does not depend on whether the widget's window is
// the active one.
QColor background(const QWidget& widget)
{
    return widget.palette().color(QPalette::Active, widget.backgroundRole());
}

// Where the white text of a dark button lies, in its own coordinates.
QRect text_ink(QWidget& widget)
{
    const QImage shot = widget.grab().toImage();
    // Uniting with a null rectangle yields the other one, so the first bright pixel sets the
    // bounds and later ones widen them. Without a bright pixel the result stays null, which
    // callers catch with isEmpty().
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) > 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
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
        // The search is recursive, so it covers both buttons and whatever they may have created
        // inside themselves.
        QVERIFY(window.findChildren<QTextDocument*>().isEmpty());
        QCOMPARE(button->text(), QString("Reset"));
        // Renamed later, as an owner or a change of language does, it still has none.
        button->set_text("Reset all");
        QVERIFY(window.findChildren<QTextDocument*>().isEmpty());
        QCOMPARE(button->text(), QString("Reset all"));
        QVERIFY(button->hasFocus());
    }

    // Buttons of one text share its layout: each must still be placed by its own width, alignment and
    // face, whichever of them was painted first.
    void textPlacedByItsOwnWidthAlignmentAndFace_data()
    {
        // Each number is a position in the looks array of the test below, so rows and array must
        // keep the same order.
        QTest::addColumn<int>("index");
        QTest::newRow("narrow, centred") << 0;
        QTest::newRow("wide, centred") << 1;
        QTest::newRow("wide, left") << 2;
        QTest::newRow("wide, right") << 3;
        QTest::newRow("wide, larger face") << 4;
    }

    void textPlacedByItsOwnWidthAlignmentAndFace()
    {
        QFETCH(int, index);
        struct Look
        {
            int width;
            Qt::Alignment alignment;
            uint32_t labelType;
        };
        const Look looks[] = {{60, Qt::AlignCenter, 4},
                              {200, Qt::AlignCenter, 4},
                              {200, Qt::AlignLeft | Qt::AlignVCenter, 4},
                              {200, Qt::AlignRight | Qt::AlignVCenter, 4},
                              {200, Qt::AlignCenter, 9}};
        // Every row builds all five buttons, not just the one it measures, because a wrongly
        // shared layout shows only when other buttons with the same text are painted too.
        QWidget window;
        window.resize(220, 200);
        QList<ViewBtnText*> buttons;
        for (int i = 0; i < 5; ++i) {
            auto* button = new ViewBtnText(&window, QRect(10, 5 + 38 * i, looks[i].width, 34), "Apply");
            button->set_default_colors();
            button->setAlignment(looks[i].alignment);
            button->set_label_type(looks[i].labelType);
            buttons.append(button);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const Look& look = looks[index];
        const QRect ink = text_ink(*buttons[index]);
        QVERIFY(!ink.isEmpty());
        // Qt::AlignCenter contains neither the left nor the right flag, so centred looks reach the
        // last branch. At width 200 the ink must start by x = 3, end at 196 or later, or have its
        // middle between 98 and 102.
        if (look.alignment & Qt::AlignLeft)
            QVERIFY2(ink.left() <= 3, qPrintable(QString::number(ink.left())));
        else if (look.alignment & Qt::AlignRight)
            QVERIFY2(ink.right() >= look.width - 4, qPrintable(QString::number(ink.right())));
        else
            QVERIFY2(qAbs(ink.center().x() - look.width / 2) <= 2, qPrintable(QString::number(ink.center().x())));
        QVERIFY2(qAbs(ink.center().y() - 17) <= 3, qPrintable(QString::number(ink.center().y())));
        // Button 1, wide and centred in the regular face, is the yardstick: another width or
        // alignment must leave the ink equally wide, and only label type 9 may make it more than
        // half as wide again.
        const QRect regular = text_ink(*buttons[1]);
        if (look.labelType == 9)
            QVERIFY(ink.width() > regular.width() * 3 / 2);
        else
            QCOMPARE(ink.width(), regular.width());
    }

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

    void withoutColoursTheBackgroundStays()
    {
        // Declared before the button, so it is destroyed after it. The other way round, the parent
        // would delete a child that lives on the stack.
        QWidget parent;
        ViewBtnText button(&parent, QRect(0, 0, 80, 25), "OK");
        // The starting colour comes from the platform's palette, so it is recorded rather than
        // written as a constant.
        const QColor before = background(button);
        send_enter(&button);
        QCOMPARE(background(button), before);
        send_leave(&button);
        QCOMPARE(background(button), before);
        QVERIFY(!button.autoFillBackground());
    }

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
        // The label's signal reports 0 although the button's senderTag is 2, so the two signals do
        // not share one tag.
        QCOMPARE(labelClicks[0][0].toUInt(), 0u);

        // Neither a right press nor a left press after disable() may add a click, so the count
        // stays at 1.
        QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(buttonClicks.size(), 1);
        button.disable();
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(buttonClicks.size(), 1);
    }

    // The button's click comes before its label's, as one press, and neither while its signals are
    // blocked; an owner may delete the button on its click.
    void buttonClickPrecedesLabelClick()
    {
        auto* button = new ViewBtnText(nullptr, QRect(0, 0, 80, 25), "OK");
        QStringList order;
        // The label's slot is connected first on purpose: the expected order can then come only
        // from the order of emission, not from that of the connections.
        connect(button, &ViewLabel::ViewLabel_Clic, this, [&] { order << "label"; });
        connect(button, &ViewBtnText::ViewBtnText_Clic, this, [&] { order << "button"; });
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(order, (QStringList{"button", "label"}));

        button->blockSignals(true);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(order.size(), 2);
        button->blockSignals(false);

        QPointer<ViewBtnText> alive(button);
        // Slots run in the order of their connection, so "button" is noted before this one deletes
        // the sender. The button must therefore be on the heap, and the QPointer tells that it has
        // gone.
        connect(button, &ViewBtnText::ViewBtnText_Clic, button, [button] { delete button; });
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(!alive);
        QCOMPARE(order.size(), 3);  // "button"; the label's click went with the button
    }

    void disablingKeepsHoverUntilLeave()
    {
        ViewBtnText button(nullptr, QRect(0, 0, 80, 25), "OK");
        button.set_default_colors();
        send_enter(&button);
        button.disable();
        QCOMPARE(background(button), QColor(0x45, 0x58, 0x6A));
        send_leave(&button);
        QCOMPARE(background(button), QColor(0x23, 0x2D, 0x36));
        // Once disabled, the button no longer takes the hover colour on a new enter.
        send_enter(&button);
        QCOMPARE(background(button), QColor(0x23, 0x2D, 0x36));
    }
};

QTEST_MAIN(TestViewBtnText)
#include "tst_ViewBtnText.moc"
