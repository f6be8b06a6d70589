/*
 * Checks the dialog shown during a task of unknown length: its layout, its replaceable message and
 * the two ways to abort it. Its single button stands at index 0 but answers with
 * clic_btn_dialog_3, the abort role, so position in the row and role differ here. Escape must have
 * the same effect as that button.
 */
#include "DialogModalSingleTaskIndeterminateTime.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"

#include <QProgressBar>
#include <QtTest>

class TestDialogModalSingleTaskIndeterminateTime : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        DialogModalSingleTaskIndeterminateTime dialog(nullptr, "Scanning the media folder...");
        QCOMPARE(dialog.size(), QSize(500, 120));
        QCOMPARE(dialog.buttons.size(), 1);
        QCOMPARE(static_cast<ViewBtnText*>(dialog.buttons[0])->text(), QString("Abort"));
        QCOMPARE(dialog.buttons[0]->pos(), QPoint(390, 85));
        QCOMPARE(dialog.messageLabel->text(), QString("Scanning the media folder..."));
        QCOMPARE(dialog.messageLabel->geometry(), QRect(10, 15, 480, 25));
        QCOMPARE(dialog.busyIndicator->geometry(), QRect(10, 50, 480, 8));
        // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar instead of a
        // percentage.
        QCOMPARE(dialog.busyIndicator->minimum(), 0);
        QCOMPARE(dialog.busyIndicator->maximum(), 0);
        dialog.set_message("Reading take 3");
        QCOMPARE(dialog.messageLabel->text(), QString("Reading take 3"));
    }

    void abortByButtonOrEscape_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("button") << false;
        QTest::newRow("escape") << true;
    }
    void abortByButtonOrEscape()
    {
        QFETCH(bool, escape);
        DialogModalSingleTaskIndeterminateTime dialog(nullptr, "Working...");
        dialog.senderTag = 6;
        QSignalSpy abort(&dialog, &BaseDialog::clic_btn_dialog_3);
        QSignalSpy others(&dialog, &BaseDialog::clic_btn_dialog_1);
        dialog.show_dialog(false);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        // Space must not count as an abort. It is sent first, so the later count of exactly one
        // belongs to the button or Escape alone.
        QTest::keyClick(&dialog, Qt::Key_Space);
        QCOMPARE(abort.size(), 0);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mousePress(dialog.buttons[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(abort.size(), 1);
        QCOMPARE(abort[0][0].toUInt(), 6u);
        // Aborting must not also be reported as an OK answer.
        QCOMPARE(others.size(), 0);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestDialogModalSingleTaskIndeterminateTime)
#include "tst_DialogModalSingleTaskIndeterminateTime.moc"
