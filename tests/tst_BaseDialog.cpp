/*
 * Drives real BaseDialog and BaseDialogWidget objects through Qt Test and compares geometry,
 * visibility and signals with exact values. Slots ending in _data fill a table first, and Qt then
 * runs the slot of the same name once per row, which reads its columns with QFETCH. The dialogs
 * live on the stack of one test run, so no widget state passes between tests. The expected
 * positions depend on the two-screen layout that initTestCase() demands before anything else runs.
 */
#include "BaseDialog.h"
#include "BaseDialogWidget.h"
#include "TestSupport.h"
#include "ViewBtnText.h"
#include "WindowDpi_p.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// Records the tags that reach the bottom-left hook.
class BottomLeftDialog : public BaseDialog
{
public:
    using BaseDialog::BaseDialog;
    // Keeps the tags in call order, so a test can tell a wrong tag from a missing or repeated
    // call.
    QList<uint32_t> bottomLeftTags;
    void act_btn_bottom_left_btn(uint32_t tag) override { bottomLeftTags.append(tag); }
};

// geometry() is relative to the parent widget, so the result does not change when the window moves
// on the screen.
QPoint button_pos(const QWidget* button)
{
    return button->geometry().topLeft();
}

}  // namespace

// Runs on two offscreen screens: "a-standard" (primary, 1920 x 1080 at 96 DPI) and "b-dense"
// (to its right at 144 DPI, 1920 x 1080 device-independent pixels).
class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the tests, and a failure in it skips them all.
    void initTestCase();
    void button_row_right_to_left_data();
    void button_row_right_to_left();
    void bottom_left_buttons_hidden_near_row_data();
    void bottom_left_buttons_hidden_near_row();
    void bottom_left_click_reaches_hook_with_button_tag();
    void content_height_data();
    void content_height();
    void numbered_signal_before_hiding_data();
    void numbered_signal_before_hiding();
    void escape_hides_without_signal();
    void created_centred_on_screen();
    void set_dialog_height_fixes_height_and_relayouts();
    void show_dialog_centres_on_primary_data();
    void show_dialog_centres_on_primary();
    void show_dialog_connects_screen_tracking_once();
    void hi_dpi_follows_screen_data();
    void hi_dpi_follows_screen();
    void dpi_update_without_window_logs();
    void sender_tag_setter_notifies_once_per_change_data();
    void sender_tag_setter_notifies_once_per_change();
};

void TestBaseDialog::initTestCase()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY2(screens.size() == 2, "run with QT_QPA_PLATFORM=offscreen:configfile=tests/two_screens.json");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void TestBaseDialog::button_row_right_to_left_data()
{
    QTest::addColumn<bool>("plainWidget");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("okWidth");
    QTest::addColumn<QList<QPoint>>("positions");

    // The row is laid out from the right with a margin of 10 and gaps of 5: 500 - 10 - 100 = 390,
    // then 390 - 5 - 100 = 285, then 180. Vertically, 100 - 10 - 25 = 65.
    QTest::newRow("dialog 500") << false << 500 << 100 << QList<QPoint>{{390, 65}, {285, 65}, {180, 65}};
    QTest::newRow("dialog widened") << false << 700 << 100 << QList<QPoint>{{590, 65}, {485, 65}, {380, 65}};
    // A wider OK button pushes its neighbours left: 500 - 10 - 150 = 340, then 340 - 5 - 100 =
    // 235, then 130.
    QTest::newRow("dialog wide ok") << false << 500 << 150 << QList<QPoint>{{340, 65}, {235, 65}, {130, 65}};
    QTest::newRow("widget 500") << true << 500 << 100 << QList<QPoint>{{390, 65}, {285, 65}, {180, 65}};
}

void TestBaseDialog::button_row_right_to_left()
{
    QFETCH(bool, plainWidget);
    QFETCH(int, width);
    QFETCH(int, okWidth);
    QFETCH(QList<QPoint>, positions);

    BaseDialog dialog(nullptr, QRect(0, 0, 400, 100), QString());
    BaseDialogWidget widget;
    QList<ViewBtnText*> added;
    QWidget* frame = nullptr;
    if (plainWidget) {
        frame = &widget;
        widget.resize(400, 100);
        added = {widget.add_btn_ok("OK"), widget.add_btn_cancel("Cancel"), widget.add_btn_abort("Abort")};
    } else {
        frame = &dialog;
        added = {dialog.add_btn_ok("OK"), dialog.add_btn_cancel("Cancel"), dialog.add_btn_abort("Abort")};
        // Only the dialog branch changes the OK width, so rows for the plain widget must keep
        // okWidth at 100.
        dialog._set_width_btn(added[0], static_cast<uint32_t>(okWidth));
    }
    frame->show();
    // Both frames start 400 wide and no row uses that width, so this is a real resize and the
    // buttons have to follow it.
    frame->resize(width, 100);
    QCoreApplication::processEvents();

    for (int i = 0; i < added.size(); ++i) {
        QCOMPARE(button_pos(added[i]), positions[i]);
        // Index 0 is the OK button; the other two keep the width of 100 whatever okWidth is.
        QCOMPARE(added[i]->size(), QSize(i == 0 ? okWidth : 100, 25));
    }
}

void TestBaseDialog::bottom_left_buttons_hidden_near_row_data()
{
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("firstShown");
    QTest::addColumn<bool>("secondShown");

    // With one right-hand button the limit is W - 125; the second left button ends at x = 215.
    QTest::newRow("room for both") << true << 341 << true << true;
    // Touching the limit already hides a button: 340 - 125 = 215 equals the second button's end,
    // while 341 leaves 216 and shows it.
    QTest::newRow("second reaches the gap") << true << 340 << true << false;
    // The first button ends at 10 + 100 = 110. Here the limit is 236 - 125 = 111, so it stays; at
    // 235 the limit is 110 and it goes.
    QTest::newRow("first only") << true << 236 << true << false;
    QTest::newRow("first reaches the gap") << true << 235 << false << false;
    // Without a right-hand row the limit is W - 20.
    QTest::newRow("no row, both") << false << 236 << true << true;
    // The same edge without the row: 235 - 20 = 215 meets the second button's end, and 236 clears
    // it by one pixel.
    QTest::newRow("no row, second hidden") << false << 235 << true << false;
}

void TestBaseDialog::bottom_left_buttons_hidden_near_row()
{
    QFETCH(bool, withRow);
    QFETCH(int, width);
    QFETCH(bool, firstShown);
    QFETCH(bool, secondShown);

    // Starts narrow, with both left buttons hidden, so that the row also proves they come back.
    BaseDialog dialog(nullptr, QRect(0, 0, 150, 100), QString());
    if (withRow)
        dialog.add_btn_ok("OK");
    ViewBtnText* first = dialog.add_btn_bottom_left("First", 1);
    ViewBtnText* second = dialog.add_btn_bottom_left("Second", 2);
    dialog.relayout();
    // At width 150 the limit is 25 with the row and 130 without it, so the second button, ending
    // at 215, is hidden in both cases.
    QVERIFY(second->isHidden());

    dialog.resize(width, 100);
    // The dialog is never shown, and Qt holds back the resize event of a hidden widget until it is
    // shown, so the layout has to be asked for directly.
    dialog.relayout();
    QCOMPARE(button_pos(first), QPoint(10, 65));
    // Positions are checked in hidden cases too: hiding a button does not stop the layout from
    // placing it, here at 10 + 100 + 5 = 115.
    QCOMPARE(button_pos(second), QPoint(115, 65));
    // isHidden() reflects the button's own flag. isVisible() would be false for both buttons here,
    // because their parent is not shown.
    QCOMPARE(!first->isHidden(), firstShown);
    QCOMPARE(!second->isHidden(), secondShown);
}

void TestBaseDialog::bottom_left_click_reaches_hook_with_button_tag()
{
    BottomLeftDialog dialog(nullptr, QRect(0, 0, 500, 100), QString());
    dialog.add_btn_ok("OK");
    dialog.add_btn_bottom_left("Left", 7);
    // Clicking the second of two left buttons shows that the hook gets the tag of the clicked
    // button, not that of the first.
    ViewBtnText* second = dialog.add_btn_bottom_left("Other", 9);
    QSignalSpy ok(&dialog, &BaseDialog::clic_btn_dialog_1);
    dialog.show();
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(dialog.bottomLeftTags, QList<uint32_t>{9});
    QCOMPARE(ok.count(), 0);
    // A bottom-left click leaves the dialog open, unlike the numbered buttons, which hide it.
    QVERIFY(dialog.isVisible());
}

void TestBaseDialog::content_height_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("expected");
    QTest::newRow("no buttons") << false << false << 300;
    // A button row takes 45 pixels off the height, 300 - 45 = 255, and one button on either side
    // is enough to reserve it.
    QTest::newRow("right row") << true << false << 255;
    QTest::newRow("bottom-left only") << false << true << 255;
}

void TestBaseDialog::content_height()
{
    QFETCH(bool, right);
    QFETCH(bool, left);
    QFETCH(int, expected);
    BaseDialog dialog(nullptr, QRect(0, 0, 500, 300), QString());
    if (right)
        dialog.add_btn_ok("OK");
    if (left)
        dialog.add_btn_bottom_left("Left", 1);
    // The height is read without a show or a relayout, so it has to be right as soon as the
    // buttons are added.
    QCOMPARE(dialog.content_height(), expected);
}

void TestBaseDialog::numbered_signal_before_hiding_data()
{
    QTest::addColumn<int>("role");
    QTest::newRow("ok") << 0;
    QTest::newRow("cancel") << 1;
    QTest::newRow("abort") << 2;
}

void TestBaseDialog::numbered_signal_before_hiding()
{
    QFETCH(int, role);
    BaseDialog dialog(nullptr, QRect(0, 0, 500, 100), QString());
    dialog.senderTag = 42;
    const QList<ViewBtnText*> added = {dialog.add_btn_ok("OK"), dialog.add_btn_cancel("Cancel"),
                                       dialog.add_btn_abort("Abort")};
    // QSignalSpy cannot be copied, so the list holds pointers, and they are deleted by hand after
    // the last check.
    QList<QSignalSpy*> spies;
    QList<bool> visibleAtSignal;
    // The three signals have the same signature, so their member pointers share a type and fit in
    // one list. Its order matches the role numbers: 0 for OK, 1 for cancel, 2 for abort.
    for (auto signal : {&BaseDialog::clic_btn_dialog_1, &BaseDialog::clic_btn_dialog_2, &BaseDialog::clic_btn_dialog_3}) {
        spies.append(new QSignalSpy(&dialog, signal));
        // The lambda runs during the emission, so it records whether the dialog was still on
        // screen at the moment a listener hears of the click.
        connect(&dialog, signal, this, [&](uint32_t) { visibleAtSignal.append(dialog.isVisible()); });
    }
    dialog.show_dialog(true);

    QTest::mouseClick(added[role], Qt::LeftButton);

    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies[i]->count(), i == role ? 1 : 0);
    QCOMPARE(spies[role]->first().first().toUInt(), 42u);
    // A single true shows both that one signal was sent and that it was sent before the dialog was
    // hidden.
    QCOMPARE(visibleAtSignal, QList<bool>{true});
    QVERIFY(!dialog.isVisible());
    qDeleteAll(spies);
}

void TestBaseDialog::escape_hides_without_signal()
{
    BaseDialog dialog(nullptr, QRect(0, 0, 500, 100), QString());
    dialog.add_btn_ok("OK");
    QSignalSpy ok(&dialog, &BaseDialog::clic_btn_dialog_1);
    QSignalSpy cancel(&dialog, &BaseDialog::clic_btn_dialog_2);
    dialog.show_dialog(true);
    // The key goes straight to the dialog, so the result does not depend on which child has the
    // focus.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ok.count() + cancel.count(), 0);
}

void TestBaseDialog::created_centred_on_screen()
{
    BaseDialog dialog(nullptr, QRect(0, 0, 500, 100), QStringLiteral("Title"));
    // The position in the given rectangle is replaced by the centre of the primary screen: (1920 -
    // 500) / 2 = 710 and (1080 - 100) / 2 = 490.
    QCOMPARE(dialog.geometry(), QRect(710, 490, 500, 100));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Title"));
    QVERIFY(!dialog.isVisible());
}

void TestBaseDialog::set_dialog_height_fixes_height_and_relayouts()
{
    BaseDialog dialog(nullptr, QRect(0, 0, 500, 100), QString());
    ViewBtnText* ok = dialog.add_btn_ok("OK");
    dialog.set_dialog_height(200);
    // Setting the height also moves the dialog to 0, 0 from the centre it was created at, so a
    // caller that wants it centred has to show it with show_dialog(true).
    QCOMPARE(dialog.geometry(), QRect(0, 0, 500, 200));
    QCOMPARE(dialog.minimumHeight(), 200);
    QCOMPARE(dialog.maximumHeight(), 200);
    // The row follows the new bottom edge, 200 - 10 - 25 = 165, and the content height becomes 200
    // - 45 = 155.
    QCOMPARE(button_pos(ok), QPoint(390, 165));
    QCOMPARE(dialog.content_height(), 155);
}

void TestBaseDialog::show_dialog_centres_on_primary_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("fits") << QSize(500, 100) << true << QRect(710, 490, 500, 100);
    // The halves are cut to whole pixels: (1920 - 501) / 2 = 709 and (1080 - 101) / 2 = 489.
    QTest::newRow("odd leftover truncates") << QSize(501, 101) << true << QRect(709, 489, 501, 101);
    QTest::newRow("larger than the screen") << QSize(2500, 1500) << true << QRect(0, 0, 1920, 1080);
    // Width and height are limited separately: the width shrinks to 1920 and x becomes 0, while
    // the height stays 100 and is centred at 490.
    QTest::newRow("wider only") << QSize(2000, 100) << true << QRect(0, 490, 1920, 100);
    QTest::newRow("not asked") << QSize(500, 100) << false << QRect(30, 40, 500, 100);
}

void TestBaseDialog::show_dialog_centres_on_primary()
{
    QFETCH(QSize, size);
    QFETCH(bool, centre);
    QFETCH(QRect, expected);
    BaseDialog dialog(nullptr, QRect(QPoint(0, 0), size), QString());
    // Moves the dialog away from the centre it got on creation; otherwise the rows could not tell
    // centring from leaving it alone.
    dialog.setGeometry(QRect(QPoint(30, 40), size));
    dialog.show_dialog(centre);
    QCOMPARE(dialog.geometry(), expected);
    QVERIFY(dialog.isVisible());
    // Window modality is expected whether or not centring was asked for.
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
}

void TestBaseDialog::show_dialog_connects_screen_tracking_once()
{
    BaseDialog dialog(nullptr, QRect(0, 0, 500, 100), QString());
    dialog.show_dialog(true);
    dialog.show_dialog(true);
    dialog.hide();
    dialog.show_dialog(false);
    // A widget has no window handle before its native window exists, so this is read only after
    // the dialog has been shown.
    QWindow* window = dialog.windowHandle();
    QVERIFY(window);
    // Exactly one connection: the first disconnect finds it, the second finds nothing left.
    QVERIFY(disconnect(window, &QWindow::screenChanged, &dialog, &BaseDialog::screen_changed_slot));
    QVERIFY(!disconnect(window, &QWindow::screenChanged, &dialog, &BaseDialog::screen_changed_slot));
}

void TestBaseDialog::hi_dpi_follows_screen_data()
{
    QTest::addColumn<bool>("plainWidget");
    QTest::addColumn<bool>("reshown");
    QTest::newRow("BaseDialog") << false << false;
    QTest::newRow("BaseDialogWidget") << true << false;
    QTest::newRow("BaseDialog closed and shown again") << false << true;
    QTest::newRow("BaseDialogWidget closed and shown again") << true << true;
}

void TestBaseDialog::hi_dpi_follows_screen()
{
    QFETCH(bool, plainWidget);
    QFETCH(bool, reshown);
    BaseDialog dialog(nullptr, QRect(0, 0, 300, 100), QString());
    BaseDialogWidget widget;
    QWidget* frame = plainWidget ? static_cast<QWidget*>(&widget) : &dialog;
    // Both operands are lvalues of the same type, so this refers to the live member, not to a
    // copy, and the checks below see each later update.
    const bool& hiDpi = plainWidget ? widget.hiDpi : dialog.hiDpi;
    frame->setGeometry(100, 100, 300, 100);
    const auto show_frame = [&] {
        if (plainWidget)
            widget.show();
        else
            dialog.show_dialog(false);
    };
    show_frame();
    if (reshown) {
        // Closing may take the native window with it; the next show must track the new one.
        frame->close();
        show_frame();
    }
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QCOMPARE(WindowDpi::dots_per_inch(frame->windowHandle()), 96);
    QVERIFY(!hiDpi);

    // The primary screen ends at x = 1920, so a frame at 2200 lies wholly on the second one.
    frame->move(2200, 100);
    // The screen change may arrive through the event loop, so the check is repeated until it holds
    // or times out. The flag is read only after that.
    QTRY_COMPARE(frame->windowHandle()->screen()->name(), QStringLiteral("b-dense"));
    QCOMPARE(WindowDpi::dots_per_inch(frame->windowHandle()), 144);
    QVERIFY(hiDpi);

    frame->move(100, 100);
    QTRY_COMPARE(frame->windowHandle()->screen()->name(), QStringLiteral("a-standard"));
    // Going back must clear the flag again: it follows the current screen and does not stay set
    // after one visit to the dense one.
    QVERIFY(!hiDpi);
}

void TestBaseDialog::dpi_update_without_window_logs()
{
    BaseDialog dialog(nullptr, QRect(0, 0, 300, 100), QString());
    // Starts from true, so that an update that wrongly reset the flag to false would be noticed.
    dialog.hiDpi = true;
    LogCapture log;
    // The dialog was never shown and has no native window, so the slot can only log the problem
    // and leave the flag as it was.
    dialog.screen_changed_slot(nullptr);
    QCOMPARE(log.lines, QStringList{"Can't find window for dialog"});
    QVERIFY(dialog.hiDpi);
}

void TestBaseDialog::sender_tag_setter_notifies_once_per_change_data()
{
    QTest::addColumn<bool>("plainWidget");
    QTest::newRow("BaseDialog") << false;
    QTest::newRow("BaseDialogWidget") << true;
}

// setSenderTag and the property write are one path: a change is reported once, a repeat not at
// all, and the tag is the one the numbered signals then carry.
void TestBaseDialog::sender_tag_setter_notifies_once_per_change()
{
    QFETCH(bool, plainWidget);
    BaseDialog dialog(nullptr, QRect(0, 0, 500, 100), QString());
    BaseDialogWidget widget;
    QWidget* frame = plainWidget ? static_cast<QWidget*>(&widget) : &dialog;
    const auto set_tag = [&](uint32_t tag) {
        if (plainWidget)
            widget.setSenderTag(tag);
        else
            dialog.setSenderTag(tag);
    };
    const QMetaObject* meta = frame->metaObject();
    // An unknown name gives index -1 and an invalid property without a notify signal, so the next
    // check also catches a missing property.
    const QMetaProperty property = meta->property(meta->indexOfProperty("senderTag"));
    QCOMPARE(property.notifySignal().name(), QByteArray("senderTagChanged"));
    // The frame is known here only as a QWidget, which does not declare these signals. The text
    // form looks them up at run time and so serves both classes.
    QSignalSpy changed(frame, SIGNAL(senderTagChanged(uint32_t)));
    QSignalSpy ok(frame, SIGNAL(clic_btn_dialog_1(uint32_t)));

    set_tag(7);
    set_tag(7);
    QCOMPARE(changed.count(), 1);
    // takeFirst() also empties the spy, so the count for the property writes below starts again
    // from zero.
    QCOMPARE(changed.takeFirst().first().toUInt(), 7u);
    QCOMPARE(frame->property("senderTag").toUInt(), 7u);

    // setProperty() reports whether the write was possible, not whether the value changed, so the
    // repeated write returns true as well.
    QVERIFY(frame->setProperty("senderTag", 9u));
    QVERIFY(frame->setProperty("senderTag", 9u));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().first().toUInt(), 9u);
    QCOMPARE(plainWidget ? widget.senderTag : dialog.senderTag, 9u);

    ViewBtnText* button = plainWidget ? widget.add_btn_ok("OK") : dialog.add_btn_ok("OK");
    frame->show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.first().first().toUInt(), 9u);
    // Sending the tag with a click is not a change of the tag, so its notify signal stays silent.
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestBaseDialog)
#include "tst_BaseDialog.moc"
