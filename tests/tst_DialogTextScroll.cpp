/*
 * Checks DialogTextScroll, a heading above a scrollable text and a row of one to three buttons,
 * and DialogLogs, which shows lines of text in the same arrangement with a single Close button.
 * The buttons are reached through buttonOk, buttonCancel and buttonAbort, and a role without a
 * text stays null. Expected geometry is derived from the dialog's width and height, so it is
 * checked after construction, after a resize and after set_dialog_height. A button count outside
 * the range must give a dialog without children that can still be shown and resized.
 */
#include "DialogLogs.h"
#include "DialogTextScroll.h"
#include "TestSupport.h"
#include "ViewBtnText.h"
#include "ViewLabel.h"
#include "ViewTextScrollable.h"

#include <QSignalSpy>
#include <QTest>

class TestDialogTextScroll : public QObject
{
    Q_OBJECT

private slots:
    void log_dialog_geometry();
    void log_dialog_close_signals_then_hides();
    void log_lines_joined_data();
    void log_lines_joined();
    void buttons_keep_to_the_right_edge();
    void buttons_signal_by_role_data();
    void buttons_signal_by_role();
    void dialog_height_replaces_children();
    void invalid_button_count_leaves_dialog_empty_data();
    void invalid_button_count_leaves_dialog_empty();
};

void TestDialogTextScroll::log_dialog_geometry()
{
    DialogLogs dialog(nullptr, QStringLiteral("Journal"), {QStringLiteral("one")});
    QCOMPARE(dialog.size(), QSize(600, 400));
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(dialog.heading->text(), QStringLiteral("Journal"));
    QCOMPARE(dialog.heading->geometry(), QRect(10, 20, 580, 25));
    // The text gets the height left by 60 above and 60 below, 400 - 120 = 280. The button's left
    // edge is 600 - 90 = 510.
    QCOMPARE(dialog.textView->geometry(), QRect(10, 60, 580, 280));
    QCOMPARE(dialog.buttonOk->text(), QStringLiteral("Close"));
    QCOMPARE(dialog.buttonOk->geometry(), QRect(510, 355, 80, 25));
    // One text creates only the OK role; the other two pointers stay null and must be tested
    // before use.
    QVERIFY(!dialog.buttonCancel && !dialog.buttonAbort);
    QVERIFY(dialog.textView->isReadOnly());
    // The frame's own row stays empty, so the whole height is content.
    QCOMPARE(dialog.content_height(), 400);
}

void TestDialogTextScroll::log_dialog_close_signals_then_hides()
{
    DialogLogs dialog(nullptr, QStringLiteral("Journal"), {});
    dialog.senderTag = 8;
    QSignalSpy closed(&dialog, &BaseDialog::clic_btn_dialog_1);
    bool visibleAtSignal = false;
    // Visibility is sampled during the emission, because after the click the dialog is hidden
    // either way.
    connect(&dialog, &BaseDialog::clic_btn_dialog_1, this, [&] { visibleAtSignal = dialog.isVisible(); });
    dialog.show_dialog(true);
    QTest::mouseClick(dialog.buttonOk, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().first().toUInt(), 8u);
    QVERIFY(visibleAtSignal);
    QVERIFY(!dialog.isVisible());
}

void TestDialogTextScroll::log_lines_joined_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("blocks");
    QTest::newRow("three lines") << QStringList{"start", "step 2", "done"} << "start\nstep 2\ndone" << 3;
    QTest::newRow("one line") << QStringList{"only"} << "only" << 1;
    // An empty text document still holds one block, so no lines and one line both count as 1.
    QTest::newRow("no lines") << QStringList{} << QString() << 1;
    // An empty line is kept as a block of its own: "a", "" and "b" give two newlines in a row and
    // three blocks.
    QTest::newRow("empty line kept") << QStringList{"a", "", "b"} << "a\n\nb" << 3;
}

void TestDialogTextScroll::log_lines_joined()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QFETCH(int, blocks);
    DialogLogs dialog(nullptr, QStringLiteral("Journal"), lines);
    QCOMPARE(dialog.textView->toPlainText(), expected);
    QCOMPARE(dialog.textView->blockCount(), blocks);
}

void TestDialogTextScroll::buttons_keep_to_the_right_edge()
{
    DialogTextScroll dialog(nullptr, 500, 300, QStringLiteral("Heading"), {"OK", "Cancel", "Abort"});
    // The list is in role order, so its index also gives the place counted from the right edge.
    const QList<ViewBtnText*> row{dialog.buttonOk, dialog.buttonCancel, dialog.buttonAbort};
    // At width 500 the left edges are 410, 320 and 230, that is 80 for a button and 10 for the
    // gap. A failing QCOMPARE in here returns from the lambda only, so the test is marked as
    // failed but its later statements still run.
    const auto check = [&](int w, int h) {
        QCOMPARE(dialog.heading->geometry(), QRect(10, 20, w - 20, 25));
        QCOMPARE(dialog.textView->geometry(), QRect(10, 60, w - 20, h - 120));
        for (int i = 0; i < row.size(); ++i)
            QCOMPARE(row[i]->geometry(), QRect(w - 90 * (i + 1), h - 45, 80, 25));
    };
    check(500, 300);
    dialog.show();
    dialog.resize(720, 350);
    // Pending events are delivered before the geometry is read again. At 720 by 350 the text must
    // be 230 high and the buttons must stand at 305.
    QCoreApplication::processEvents();
    check(720, 350);
    QCOMPARE(dialog.buttonCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.buttonOk->colorNormal, QColor(35, 45, 54));
}

void TestDialogTextScroll::buttons_signal_by_role_data()
{
    QTest::addColumn<int>("role");
    QTest::newRow("ok") << 0;
    QTest::newRow("cancel") << 1;
    QTest::newRow("abort") << 2;
}

void TestDialogTextScroll::buttons_signal_by_role()
{
    QFETCH(int, role);
    DialogTextScroll dialog(nullptr, 500, 300, QString(), {"OK", "Cancel", "Abort"});
    QList<QSignalSpy*> spies;
    for (auto signal : {&BaseDialog::clic_btn_dialog_1, &BaseDialog::clic_btn_dialog_2, &BaseDialog::clic_btn_dialog_3})
        spies.append(new QSignalSpy(&dialog, signal));
    dialog.show_dialog(true);
    // The role picks the button from the list, and the spies were added in the same order, so the
    // matching spy has the same index.
    QTest::mouseClick(QList<ViewBtnText*>{dialog.buttonOk, dialog.buttonCancel, dialog.buttonAbort}[role], Qt::LeftButton);
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies[i]->count(), i == role ? 1 : 0);
    QVERIFY(!dialog.isVisible());
    qDeleteAll(spies);
}

void TestDialogTextScroll::dialog_height_replaces_children()
{
    DialogTextScroll dialog(nullptr, 500, 200, QString(), {"OK", "Cancel"});
    dialog.set_dialog_height(300);
    // After growing from 200 to 300 the text is 300 - 120 = 180 high. The widgets are read through
    // the members after the call, so pointers taken earlier are not relied on.
    QCOMPARE(dialog.textView->geometry(), QRect(10, 60, 480, 180));
    QCOMPARE(dialog.buttonOk->geometry(), QRect(410, 255, 80, 25));
    QCOMPARE(dialog.buttonCancel->geometry(), QRect(320, 255, 80, 25));
    QVERIFY(!dialog.buttonAbort);
}

void TestDialogTextScroll::invalid_button_count_leaves_dialog_empty_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none (default arguments)") << QStringList{};
    QTest::newRow("four") << QStringList{"1", "2", "3", "4"};
}

void TestDialogTextScroll::invalid_button_count_leaves_dialog_empty()
{
    QFETCH(QStringList, texts);
    LogCapture log;
    DialogTextScroll dialog(nullptr, 100, 100, QString(), texts);
    // The whole log is compared, so the message must appear exactly once and alone.
    QCOMPARE(log.lines, QStringList{"ERREUR, invalid nb btns dialog ask"});
    // buttonCount keeps the refused number, 0 or 4, although no button exists. It therefore cannot
    // serve as a bound for reaching the button pointers.
    QCOMPARE(dialog.buttonCount, static_cast<int32_t>(texts.size()));
    QVERIFY(!dialog.heading && !dialog.textView && !dialog.buttonOk && !dialog.buttonCancel && !dialog.buttonAbort);
    QVERIFY(dialog.findChildren<QWidget*>().isEmpty());
    dialog.show();
    dialog.resize(400, 300);
    dialog.set_dialog_height(250);
    QCoreApplication::processEvents();
    // set_dialog_height changes only the height: the width of 400 from the resize stays, and 300
    // becomes 250.
    QCOMPARE(dialog.size(), QSize(400, 250));
}

QTEST_MAIN(TestDialogTextScroll)
#include "tst_DialogTextScroll.moc"
