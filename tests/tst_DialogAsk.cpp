/*
 * Builds DialogAsk and DialogSimpleMsg without a parent and checks their geometry, their texts and
 * the signals their buttons send. Each slot makes its own dialog on the stack, so no state passes
 * between tests, and a slot ending in _data supplies the rows for the slot of the same name.
 * Buttons are reached through dialog.buttons, whose index is the role: 0 answers with
 * clic_btn_dialog_1, 1 with clic_btn_dialog_2 and 2 with clic_btn_dialog_3. The last test covers
 * the text counts that leave a dialog without children.
 */
#include "DialogAsk.h"
#include "DialogSimpleMsg.h"
#include "TestSupport.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"

#include <QtTest>

namespace {

QList<QPoint> button_positions(const BaseDialog& dialog)
{
    QList<QPoint> positions;
    for (QWidget* button : dialog.buttons)
        positions << button->pos();
    return positions;
}

}  // namespace

class TestDialogAsk : public QObject
{
    Q_OBJECT

private slots:
    void buttonsStandRightToLeft_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QPoint>>("positions");
        // The row grows leftwards in steps of 105, a width of 100 plus a gap of 5: 390, 285, 180.
        // The first button ends at 490, which leaves a margin of 10 in the 500 wide dialog.
        QTest::newRow("one") << QStringList{"Yes"} << QList<QPoint>{{390, 65}};
        QTest::newRow("two") << QStringList{"Yes", "No"} << QList<QPoint>{{390, 65}, {285, 65}};
        QTest::newRow("three") << QStringList{"Save", "Discard", "Abort"}
                               << QList<QPoint>{{390, 65}, {285, 65}, {180, 65}};
    }
    void buttonsStandRightToLeft()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<QPoint>, positions);
        DialogAsk dialog(nullptr, "Replace the file?", texts);
        QCOMPARE(dialog.size(), QSize(500, 100));
        // Equal minimum and maximum heights pin the dialog at 100 pixels.
        QCOMPARE(dialog.minimumHeight(), 100);
        QCOMPARE(dialog.maximumHeight(), 100);
        QCOMPARE(button_positions(dialog), positions);
        for (int i = 0; i < texts.size(); ++i) {
            // The cast is unchecked, so it holds only while the dialog fills buttons with
            // ViewBtnText objects.
            QCOMPARE(static_cast<ViewBtnText*>(dialog.buttons[i])->text(), texts[i]);
            QCOMPARE(dialog.buttons[i]->size(), QSize(100, 25));
        }
        // QVERIFY leaves the slot on failure, so the dereferences below never meet a null label.
        QVERIFY(dialog.messageLabel);
        QCOMPARE(dialog.messageLabel->geometry(), QRect(10, 20, 480, 35));
        QCOMPARE(dialog.messageLabel->text(), QString("Replace the file?"));
        QCOMPARE(dialog.messageLabel->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(!dialog.messageLabel->wordWrap());
        QCOMPARE(dialog.windowTitle(), QString());
    }

    void eachButtonEmitsItsSignalThenHides_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("ok role") << 0;
        QTest::newRow("cancel role") << 1;
        QTest::newRow("abort role") << 2;
    }
    void eachButtonEmitsItsSignalThenHides()
    {
        QFETCH(int, index);
        DialogAsk dialog(nullptr, "Replace the file?", {"Replace", "Keep both", "Abort"});
        dialog.senderTag = 31;
        // A QSignalSpy cannot be copied, so the list holds pointers, which qDeleteAll frees at the
        // end.
        QList<QSignalSpy*> spies{new QSignalSpy(&dialog, &BaseDialog::clic_btn_dialog_1),
                                 new QSignalSpy(&dialog, &BaseDialog::clic_btn_dialog_2),
                                 new QSignalSpy(&dialog, &BaseDialog::clic_btn_dialog_3)};
        // The lambda runs inside the emission and records whether the dialog is still on screen.
        // True here together with a hidden dialog afterwards proves the order: signal first, hide
        // second.
        bool visibleWhenSignalled = false;
        for (auto signal : {&BaseDialog::clic_btn_dialog_1, &BaseDialog::clic_btn_dialog_2,
                            &BaseDialog::clic_btn_dialog_3})
            connect(&dialog, signal, this, [&] { visibleWhenSignalled = dialog.isVisible(); });
        dialog.show_dialog(false);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // A press without a release is enough: the button must act on the press itself.
        QTest::mousePress(dialog.buttons[index], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // For index 1 the three counts must be 0, 1, 0, so one press may not answer for two roles.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(spies[i]->size(), i == index ? 1 : 0);
        // The signal's first argument carries senderTag, by which a listener can tell which dialog
        // answered.
        QCOMPARE(spies[index]->at(0).at(0).toUInt(), 31u);
        QVERIFY(visibleWhenSignalled);
        QVERIFY(!dialog.isVisible());
        qDeleteAll(spies);
    }

    void simpleMessageIsCentredOverOk()
    {
        DialogSimpleMsg dialog(nullptr, "Render finished");
        QCOMPARE(dialog.buttons.size(), 1);
        QCOMPARE(static_cast<ViewBtnText*>(dialog.buttons[0])->text(), QString("Ok"));
        QCOMPARE(dialog.buttons[0]->pos(), QPoint(390, 65));
        QCOMPARE(dialog.messageLabel->alignment(), Qt::AlignCenter);
        QCOMPARE(dialog.messageLabel->geometry(), QRect(10, 20, 480, 35));
        QSignalSpy ok(&dialog, &BaseDialog::clic_btn_dialog_1);
        QTest::mousePress(dialog.buttons[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(ok.size(), 1);
    }

    void tallerDialogGrowsTheMessageArea()
    {
        DialogSimpleMsg dialog(nullptr, "Line one\nLine two");
        dialog.set_dialog_height(200);
        QCOMPARE(dialog.height(), 200);
        // The 100 extra pixels all go to the label, 35 + 100 = 135, while the button keeps its
        // distance of 35 from the bottom edge, 200 - 35 = 165.
        QCOMPARE(dialog.messageLabel->geometry(), QRect(10, 20, 480, 135));
        QCOMPARE(dialog.buttons[0]->pos(), QPoint(390, 165));
        // The line break starts a second line: the text needs about twice one line's height.
        const int oneLine = dialog.messageLabel->fontMetrics().height();
        QVERIFY(dialog.messageLabel->sizeHint().height() >= 2 * oneLine);
    }

    void invalidButtonCountGivesAnEmptyDialog_data()
    {
        QTest::addColumn<QStringList>("texts");
        // Zero and four lie just outside the accepted range of one to three texts.
        QTest::newRow("none") << QStringList{};
        QTest::newRow("four") << QStringList{"A", "B", "C", "D"};
    }
    void invalidButtonCountGivesAnEmptyDialog()
    {
        QFETCH(QStringList, texts);
        // The capture has to exist before the dialog, because the message is logged during
        // construction.
        LogCapture log;
        DialogAsk dialog(nullptr, "Message", texts);
        QCOMPARE(log.count("ERREUR, invalid nb btns dialog ask"), 1);
        QCOMPARE(dialog.messageLabel, nullptr);
        QVERIFY(dialog.buttons.isEmpty());
        QVERIFY(dialog.findChildren<QWidget*>().isEmpty());
        QCOMPARE(dialog.size(), QSize(500, 100));
        QCOMPARE(dialog.content_height(), 100);
        // Showing, resizing and laying out must all cope with the null label and the empty button
        // list, and must not create children late.
        dialog.show();
        dialog.resize(640, 300);
        dialog.relayout();
        QVERIFY(dialog.findChildren<QWidget*>().isEmpty());
    }
};

QTEST_MAIN(TestDialogAsk)
#include "tst_DialogAsk.moc"
