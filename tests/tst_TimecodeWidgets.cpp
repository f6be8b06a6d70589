/*
 * Types, clicks and scrolls in a timecode entry and in a read-out of current and total time that
 * opens such an entry for editing, then checks the text shown and the frames reported. A typed
 * text is read on Return, rewritten as a proper label or refused, and then reported as a value, an
 * offset or invalid. How it is read depends on the frame rate, drop-frame and the display mode.
 * Keyboard focus needs an active window, so a fresh read-out is placed in one shared window and
 * activated before each test.
 */
#include "TestSupport.h"
#include "ViewEditableTimeSpendTotal.h"
#include "View_SimpleImage.h"
#include "ViewEntryTimecode.h"
#include "ViewLabel.h"
#include "ViewTextEntry.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>

namespace {

// 25 * 3602 + 11 = 90061, the number that the frames mode shows.
constexpr uint32_t current25 = 25 * 3602 + 11;  // 01:00:02:11 at 25 fps
constexpr uint32_t total25 = 25 * 7200;         // 02:00:00:00

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    // A failing QVERIFY returns from this helper, not from the calling test, which is marked as
    // failed but runs on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Runs `pick` on the first pop-up menu that opens, then closes it; closes any pop-up still open
// after two seconds, so that a test fails instead of waiting on the menu.
void on_next_menu(QObject* context, std::function<void(QMenu*)> pick)
{
    // A menu run from a click blocks the test in an event loop of its own. A timer still fires
    // inside that loop, so it can reach the menu from there.
    auto* timer = new QTimer(context);
    // On the heap, because the count has to survive from one timeout to the next, outside the
    // lambda's read-only captures. It is freed on the one timeout that stops the timer.
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, waited, pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // 200 ticks of 10 ms make the two seconds. The count rises just while no menu is open.
        if (menu || ++*waited > 200) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            if (menu)
                pick(menu);
            // Asks again instead of using `menu`, because `pick` may have closed it or opened
            // something else.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
    });
    timer->start(10);
}

// Exact fractions: 30000 / 1001 is 29.97 and 60000 / 1001 is 59.94 frames a second.
constexpr FrameRate ntsc30{30000, 1001};
constexpr FrameRate ntsc60{60000, 1001};
constexpr FrameRate pal{25, 1};

// A focused timecode entry at the bottom of the window, with the text cursor at `cursor`.
std::unique_ptr<ViewEntryTimecode> editing_entry(QWidget* window, const QString& text, int cursor = 0)
{
    // The window has to be active already for the focus to arrive, which init() sees to. The entry
    // is also a child of the window, but the caller's pointer ends first and takes it out.
    auto entry = std::make_unique<ViewEntryTimecode>(window, QRect(10, 40, 200, 26));
    entry->show();
    entry->set_text(text);
    entry->set_focus();
    // Comes last, because setting a text moves the cursor to its end.
    entry->setCursorPosition(cursor);
    return entry;
}

// What the read-out reports, one word each: "value N", "offset N" or "invalid".
void record_reports(ViewEditableTimeSpendTotal* time, QObject* context, QStringList& reports)
{
    // The list is held by reference, so it must stay alive as long as the read-out can still
    // report.
    QObject::connect(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValue, context,
                     [&reports](uint32_t n) { reports << QStringLiteral("value %1").arg(n); });
    QObject::connect(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValueByOffset, context,
                     [&reports](int64_t n) { reports << QStringLiteral("offset %1").arg(n); });
    QObject::connect(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_InvalidNewTime, context,
                     [&reports] { reports << QStringLiteral("invalid"); });
}

void wheel(QWidget* widget, QPoint position, int delta)
{
    // 120 units of delta are one notch of a common wheel; a positive delta turns away from the
    // user.
    QWheelEvent event(position, widget->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered at once, so the result can be checked on the next line.
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

// Lets a FrameRate be stored in a test table, whose cells are held by meta type. It has to stand
// at global scope, ahead of the tables that use it.
Q_DECLARE_METATYPE(FrameRate)

class TestTimecodeWidgets : public QObject
{
    Q_OBJECT

private:
    QWidget window;
    // Made by init() and deleted by cleanup(). A test that deletes it earlier has to null it, or
    // cleanup() would delete it twice.
    ViewEditableTimeSpendTotal* time = nullptr;

private slots:
    // Runs before every test and every table row, so a changed mode, offset or rate does not leak
    // into the next one.
    void init()
    {
        window.resize(400, 60);
        time = new ViewEditableTimeSpendTotal(&window, QRect(10, 10, 360, 26));
        time->set_frame_rate(25.0f, FrameRate{25, 1});
        time->set_total_value(total25);
        time->set_time_value(current25);
        time->show();
        // Without an active window, the clicks and keys below could not give the entry the focus.
        activate(window);
    }

    void cleanup()
    {
        // May be null after a test that destroyed the read-out itself, and deleting null does
        // nothing.
        delete time;
        time = nullptr;
    }

    void entry_normalises_typed_timecode_data();
    void entry_normalises_typed_timecode();
    void display_modes_data();
    void display_modes();
    void ctrl_click_cycles_modes_on_either_label();
    void nothing_shown_or_edited_before_a_value();
    void plain_click_on_total_does_nothing();
    void context_menu_offers_the_modes();
    void right_click_runs_the_menu();
    void typed_time_is_reported_data();
    void typed_time_is_reported();
    void destroying_while_editing_reports_nothing();
    void closing_a_window_while_editing_reports_nothing();
    void made_with_a_parent_alone_in_a_layout();
    void entry_with_rate_shows_labels_that_exist_data();
    void entry_with_rate_shows_labels_that_exist();
    void entry_takes_the_owners_text_as_the_last_good_label_data();
    void entry_takes_the_owners_text_as_the_last_good_label();
    void entry_refuses_text_that_is_not_a_time_data();
    void entry_refuses_text_that_is_not_a_time();
    void entry_tooltip_names_format_and_rate_data();
    void entry_tooltip_names_format_and_rate();
    void entry_steps_the_field_under_the_cursor_data();
    void entry_steps_the_field_under_the_cursor();
    void entry_moves_between_fields();
    void entry_without_rate_keeps_line_edit_keys();
    void unchanged_edit_reports_the_shown_frame_data();
    void unchanged_edit_reports_the_shown_frame();
    void typed_time_follows_the_display_mode_data();
    void typed_time_follows_the_display_mode();
    void readout_entry_steps_labels_of_its_rate();
};

void TestTimecodeWidgets::entry_normalises_typed_timecode_data()
{
    // These entries have no frame rate, so the text is rewritten by its fields alone.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("fields are padded") << "1:2:3:4" << "01:02:03:04";
    // Fields fill from the right: 90 seconds and 0 frames, and the 90 seconds carry into 1 minute
    // 30.
    QTest::newRow("seconds carry") << "90:00" << "00:01:30:00";
    QTest::newRow("semicolons") << "1;2;3;4" << "01;02;03;04";
    // Commas are accepted as separators, and the result is written with semicolons.
    QTest::newRow("commas give drop-frame") << "1,2,3,4" << "01;02;03;04";
    // Without a rate nobody knows how many frames make a second, so 100 stays in the frame field.
    QTest::newRow("frames are not carried") << "100" << "00:00:00:100";
    // Unreadable text becomes zeros here. An entry with a rate gives the last good label back
    // instead.
    QTest::newRow("letters") << "abc" << "00:00:00:00";
    QTest::newRow("empty") << "" << "00:00:00:00";
}

void TestTimecodeWidgets::entry_normalises_typed_timecode()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto* entry = new ViewEntryTimecode(&window, QRect(10, 40, 200, 20));
    entry->show();
    entry->set_focus();
    QVERIFY(entry->hasFocus());
    QStringList textsAtEndEdit;
    // The text is copied when the signal arrives, so the list tells whether the rewriting came
    // first; one entry also proves a single report.
    connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, [&] { textsAtEndEdit << entry->text(); });

    QTest::keyClicks(entry, typed);
    QTest::keyClick(entry, Qt::Key_Return);

    QCOMPARE(entry->text(), shown);
    QCOMPARE(textsAtEndEdit, QStringList{shown});  // rewritten before the owner hears of the edit
    // Return ends the edit by giving up the focus.
    QVERIFY(!entry->hasFocus());
    delete entry;
}

void TestTimecodeWidgets::display_modes_data()
{
    // Modes are plain numbers here: 0 is HH:MM:SS:FF, 1 timecode, 2 clock, 3 frames.
    QTest::addColumn<uint32_t>("mode");
    QTest::addColumn<uint32_t>("offset");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("total");

    QTest::newRow("HH:MM:SS:FF") << 0u << 0u << "01:00:02:11" << "/ 02:00:00:00";
    QTest::newRow("frames") << 3u << 0u << "90061" << "/ 180000";
    // Eleven frames at 25 a second are 11 / 25 = 0.440 seconds.
    QTest::newRow("clock") << 2u << 0u << "01:00:02.440" << "/ 02:00:00.000";
    // The offset of 25 * 3600 = 90000 frames is one hour and moves the current time from 01 to 02.
    // The total is a length, not a position, so it stays.
    QTest::newRow("timecode adds the offset, the total does not")
        << 1u << 25u * 3600 << "02:00:02:11" << "/ 02:00:00:00";
    QTest::newRow("offset only in timecode mode") << 0u << 25u * 3600 << "01:00:02:11" << "/ 02:00:00:00";
    // A mode out of range falls back to the first format.
    QTest::newRow("unknown mode shows HH:MM:SS:FF") << 7u << 0u << "01:00:02:11" << "/ 02:00:00:00";
}

void TestTimecodeWidgets::display_modes()
{
    QFETCH(uint32_t, mode);
    QFETCH(uint32_t, offset);
    QFETCH(QString, current);
    QFETCH(QString, total);
    time->set_start_offset(offset);
    time->set_display_mode(static_cast<TimeDisplayMode>(mode));
    QCOMPARE(time->currentLabel->text(), current);
    QCOMPARE(time->totalLabel->text(), total);
}

void TestTimecodeWidgets::ctrl_click_cycles_modes_on_either_label()
{
    time->set_start_offset(25 * 3600);  // tells timecode mode apart from HH:MM:SS:FF
    // One press per entry, starting from HH:MM:SS:FF: timecode with the hour of offset, clock,
    // frames, and back to the start.
    const QStringList expected{"02:00:02:11", "01:00:02.440", "90061", "01:00:02:11"};
    QStringList shown;
    for (int i = 0; i < expected.size(); ++i) {
        // Alternates between the labels, as a Ctrl click on either must move the same mode on.
        ViewLabel* label = i % 2 ? time->totalLabel : time->currentLabel;
        QTest::mouseClick(label, Qt::LeftButton, Qt::ControlModifier);
        shown << time->currentLabel->text();
    }
    QCOMPARE(shown, expected);
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeHmsf));
    // The Ctrl click changes the mode and must not open the editor as a plain click does.
    QVERIFY(time->entry->isHidden());

    // From an unknown mode, the cycle returns to the first one instead of counting on to 10.
    time->displayMode = static_cast<TimeDisplayMode>(9);
    QTest::mouseClick(time->currentLabel, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeHmsf));

    // Tags other than the two labels' are not ours.
    time->ViewLabel_Clic(3, Qt::ControlModifier);
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeHmsf));
}

void TestTimecodeWidgets::nothing_shown_or_edited_before_a_value()
{
    ViewEditableTimeSpendTotal fresh(&window, QRect(10, 36, 360, 20));
    fresh.show();
    QTest::mouseClick(fresh.currentLabel, Qt::LeftButton, Qt::ControlModifier);
    // The mode still moves on, though there is nothing to show in it and both labels stay empty.
    QCOMPARE(uint32_t(fresh.displayMode), uint32_t(TimeModeTimecode));
    QCOMPARE(fresh.currentLabel->text(), QString());
    QCOMPARE(fresh.totalLabel->text(), QString());

    QTest::mouseClick(fresh.currentLabel, Qt::LeftButton);
    // Without a current time there is nothing to edit, so the label stays and the entry does not
    // open.
    QVERIFY(fresh.entry->isHidden());
    QVERIFY(fresh.currentLabel->isVisible());
}

void TestTimecodeWidgets::plain_click_on_total_does_nothing()
{
    // Just the current time can be edited; the total reacts to Ctrl and to the right button.
    QTest::mouseClick(time->totalLabel, Qt::LeftButton);
    QVERIFY(time->entry->isHidden());
    QVERIFY(time->currentLabel->isVisible());
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeHmsf));
}

void TestTimecodeWidgets::context_menu_offers_the_modes()
{
    const QStringList names{"HH:MM:SS:FF", "Timecode", "HH:MM:SS.Mill", "Frames"};
    for (uint32_t mode : {0u, 1u, 2u, 3u, 8u}) {
        // Written to the field directly: the menu reads the mode when it is built, and 8 shows the
        // fallback for an unknown one.
        time->displayMode = static_cast<TimeDisplayMode>(mode);
        // The caller owns the menu.
        std::unique_ptr<QMenu> menu(time->create_context_menu());
        QCOMPARE(menu->title(), QStringLiteral("Context menu Time"));
        const QList<QAction*> actions = menu->actions();
        QStringList texts;
        QList<int> checked;
        for (int i = 0; i < actions.size(); ++i) {
            texts << actions[i]->text();
            // An action is checkable exactly when it is the checked one, so the other entries
            // carry no empty check box.
            QCOMPARE(actions[i]->isCheckable(), actions[i]->isChecked());
            if (actions[i]->isChecked())
                checked << i;
        }
        QCOMPARE(texts, names);
        QCOMPARE(checked, QList<int>{mode <= 3 ? int(mode) : 0});
    }

    std::unique_ptr<QMenu> menu(time->create_context_menu());
    // Triggers the action without opening the menu; both labels must follow at once.
    menu->actions().at(3)->trigger();
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeFrames));
    QCOMPARE(time->currentLabel->text(), QStringLiteral("90061"));
    QCOMPARE(time->totalLabel->text(), QStringLiteral("/ 180000"));
}

void TestTimecodeWidgets::right_click_runs_the_menu()
{
    QString title;
    // Has to be set up before the click, because the click does not return until the menu is
    // closed.
    on_next_menu(this, [&](QMenu* menu) {
        title = menu->title();
        // Index 2 is the clock mode, which the label shows afterwards.
        menu->actions().at(2)->trigger();
    });
    QTest::mouseClick(time->totalLabel, Qt::RightButton);
    QCOMPARE(title, QStringLiteral("Context menu Time"));
    QCOMPARE(time->currentLabel->text(), QStringLiteral("01:00:02.440"));
    QVERIFY(time->findChildren<QMenu*>().isEmpty());  // discarded once closed
}

void TestTimecodeWidgets::typed_time_is_reported_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("reported");

    QTest::newRow("absolute") << "01:00:00:00" << false << "value 90000";
    QTest::newRow("forward") << "+10" << false << "offset 10";
    // One second and no frames is 25 frames; the sign makes it an offset back from the current
    // time.
    QTest::newRow("back") << "-1:00" << false << "offset -25";
    // A single field is the frame field, so the number is a frame count already.
    QTest::newRow("plain number is frames") << "1234" << false << "value 1234";
    // At 25 a second the label is read as 60 * 25 + 2 = 1502, whatever the separators are.
    QTest::newRow("typed semicolons do not make drop-frame") << "00;01;00;02" << false << "value 1502";
    // Drop-frame skips labels 00 and 01 at this minute, so 60 * 30 + 2 - 2 = 1800. The separators
    // play no part; the read-out's setting decides.
    QTest::newRow("drop-frame from colons") << "00:01:00:02" << true << "value 1800";
    QTest::newRow("drop-frame from semicolons") << "00;01;00;02" << true << "value 1800";
    QTest::newRow("letters") << "12:ab" << false << "invalid";
    QTest::newRow("empty") << "" << false << "invalid";
    QTest::newRow("sign only") << "+" << false << "invalid";
}

void TestTimecodeWidgets::typed_time_is_reported()
{
    QFETCH(QString, typed);
    QFETCH(bool, dropFrame);
    QFETCH(QString, reported);
    if (dropFrame) {
        time->set_frame_rate(29.97f, FrameRate{30000, 1001});
        time->set_drop_frame(true);
    }
    // Read from the label rather than written out, because the drop-frame rows show the same frame
    // under another label.
    const QString shownBefore = time->currentLabel->text();
    QStringList reports;
    record_reports(time, this, reports);

    QTest::mouseClick(time->currentLabel, Qt::LeftButton);
    QVERIFY(time->currentLabel->isHidden());
    QVERIFY(time->entry->hasFocus());
    QCOMPARE(time->entry->text(), shownBefore);
    // The whole text is selected when the editor opens, so one Backspace clears it before typing.
    QCOMPARE(time->entry->selectedText(), shownBefore);

    // Starts after the editor has opened, so it records what the typed text causes.
    LogCapture log;
    QTest::keyClick(time->entry, Qt::Key_Backspace);
    QTest::keyClicks(time->entry, typed);
    QTest::keyClick(time->entry, Qt::Key_Return);

    QCOMPARE(reports, QStringList{reported});
    // The log quotes the text without its sign, so the expected line is built from what follows
    // the sign.
    const QString rest = split_time_sign(typed).rest;
    const QStringList expectedLog{QStringLiteral("Fail to parse Str TC : ' \"%1\" %'").arg(rest)};
    QCOMPARE(log.lines, reported == "invalid" ? expectedLog : QStringList());
    QVERIFY(time->entry->isHidden());
    QVERIFY(!time->entry->hasFocus());
    QVERIFY(time->currentLabel->isVisible());
    QCOMPARE(time->currentLabel->text(), shownBefore);  // until the owner sets the new time
}

void TestTimecodeWidgets::destroying_while_editing_reports_nothing()
{
    QSignalSpy invalid(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_InvalidNewTime);
    QTest::mouseClick(time->currentLabel, Qt::LeftButton);
    QVERIFY(time->entry->hasFocus());
    // A text that would be reported as invalid if the edit were ended in the usual way, so silence
    // here means something.
    time->entry->setText(QStringLiteral("x"));
    // The read-out goes while its entry holds the focus. Taking the focus away must not count as
    // the end of an edit.
    delete time;
    time = nullptr;
    QCOMPARE(invalid.size(), 0);
}

// The read-out as a window of its own: hiding it on destruction takes the focus from the entry,
// which ends the edit while the read-out is half gone.
void TestTimecodeWidgets::closing_a_window_while_editing_reports_nothing()
{
    auto* readout = new ViewEditableTimeSpendTotal(nullptr, QRect(0, 0, 300, 26));
    // Needed for the click below to open the editor, as a read-out without a value cannot be
    // edited.
    readout->set_time_value(current25);
    activate(*readout);
    QTest::mouseClick(readout->currentLabel, Qt::LeftButton);
    QVERIFY(readout->entry->hasFocus());
    QStringList reports;
    record_reports(readout, this, reports);
    readout->entry->setText(QStringLiteral("x"));
    delete readout;
    // Any report counts here, not just the invalid one: value and offset are recorded in the same
    // list.
    QCOMPARE(reports, QStringList());
}

// As a form loader makes them: the parent alone, then placed by a layout at their size hints.
void TestTimecodeWidgets::made_with_a_parent_alone_in_a_layout()
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* entry = new ViewEntryTimecode(&form);
    auto* readout = new ViewEditableTimeSpendTotal(&form);
    layout->addWidget(entry);
    layout->addWidget(readout);
    // Takes the spare height, so that the two widgets are not simply stretched to a sufficient
    // size.
    layout->addStretch();
    activate(form);
    QVERIFY(entry->height() >= entry->sizeHint().height());
    QVERIFY(readout->height() >= readout->sizeHint().height());

    // The error picture needs a rate: without one, the entry rewrites unreadable text to zeros
    // instead of refusing it.
    entry->set_frame_rate(pal, false);
    entry->set_focus();
    QTest::keyClicks(entry, QStringLiteral("12:ab"));
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(entry->error_picture()->isVisible());
    // The picture sits inside the entry, so the size hint has to be high enough for it.
    QVERIFY(entry->rect().contains(entry->error_picture()->geometry()));

    readout->set_time_value(current25);
    readout->set_total_value(total25);
    for (QWidget* child : {static_cast<QWidget*>(readout->currentLabel), static_cast<QWidget*>(readout->totalLabel),
                           static_cast<QWidget*>(readout->entry)}) {
        QVERIFY(readout->rect().contains(child->geometry()));
    }
    QCOMPARE(readout->currentLabel->text(), QStringLiteral("01:00:02:11"));
    // At the hint the form asks for, each time gets its width, in every mode.
    for (uint32_t mode = TimeModeHmsf; mode <= TimeModeFrames; ++mode) {
        readout->set_display_mode(static_cast<TimeDisplayMode>(mode));
        // Asks for the hint again in each mode, as the texts differ in length.
        readout->resize(readout->sizeHint());
        for (ViewLabel* label : {readout->currentLabel, readout->totalLabel})
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
}

void TestTimecodeWidgets::entry_with_rate_shows_labels_that_exist_data()
{
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<uint32_t>("frame");

    // The first minute holds frames 0 to 1799, and the labels 00 and 01 of the next are skipped.
    // Frame 1800 is therefore the label ending in 02.
    QTest::newRow("skipped label moves forward") << ntsc30 << true << "00:01:00:00" << "00;01;00;02" << 1800u;
    // Ten minutes are 10 * 1800 less two labels in nine of the minutes: 18000 - 18 = 17982. The
    // tenth minute skips none, so its 00 exists.
    QTest::newRow("tenth minute kept") << ntsc30 << true << "0:10:0:0" << "00;10;00;00" << 17982u;
    // With a rate known, frames carry: 45 = 25 + 20.
    QTest::newRow("frames carry") << pal << false << "00:00:00:45" << "00:00:01:20" << 45u;
    // Frame 30 is one past the last label of the day, 23;59;59;29, so the time starts again at 0.
    QTest::newRow("day wraps") << ntsc30 << true << "23:59:59:30" << "00;00;00;00" << 0u;
    // At 59.94 four labels are skipped, 00 to 03, and the first minute holds 3600 frames.
    QTest::newRow("59.94 skipped label") << ntsc60 << true << "00:01:00;03" << "00;01;00;04" << 3600u;
    // 1:02:03 is 3723 seconds, so the frame is 25 * 3723 + 4 = 93079.
    QTest::newRow("typed semicolons do not make drop-frame") << pal << false << "1;2;3;4" << "01:02:03:04"
                                                             << 25u * 3723 + 4;
}

void TestTimecodeWidgets::entry_with_rate_shows_labels_that_exist()
{
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(uint32_t, frame);
    auto entry = editing_entry(&window, QString());
    entry->set_frame_rate(rate, dropFrame);
    QSignalSpy invalid(entry.get(), &ViewEntryTimecode::ViewEntryTimecode_Invalid);
    QStringList textsAtEndEdit;
    connect(entry.get(), &ViewTextEntry::ViewTextEntry_EndEdit, this, [&] { textsAtEndEdit << entry->text(); });

    QTest::keyClicks(entry.get(), typed);
    QTest::keyClick(entry.get(), Qt::Key_Return);

    // The owner hears of the edit once and finds the corrected label already in place.
    QCOMPARE(textsAtEndEdit, QStringList{shown});
    QCOMPARE(entry->frame(), frame);
    QCOMPARE(invalid.size(), 0);
    QVERIFY(!entry->error_picture()->isVisible());
}

void TestTimecodeWidgets::entry_takes_the_owners_text_as_the_last_good_label_data()
{
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QStringList>("set");  // by the owner, in turn, with no edit open
    QTest::addColumn<QString>("shown");
    QTest::addColumn<uint32_t>("frame");

    // 30 * 3600 = 108000, less 2 labels in each of the 54 minutes that are not a multiple of ten:
    // 108000 - 108 = 107892.
    constexpr uint32_t hourDF = 107892;  // 01;00;00;00 at 29.97 drop-frame
    QTest::newRow("label kept") << ntsc30 << true << QStringList{"01:00:00;00"} << "01;00;00;00" << hourDF;
    // One minute later there are 1800 more frames, and its label 00 does not exist, so it moves on
    // to 02.
    QTest::newRow("skipped label moves forward") << ntsc30 << true << QStringList{"01:01:00;00"} << "01;01;00;02"
                                                 << hourDF + 1800;
    QTest::newRow("frames carry") << pal << false << QStringList{"0:0:0:45"} << "00:00:01:20" << 45u;
    // The second text cannot be read, so the label from the first stays: 10 * 25 = 250.
    QTest::newRow("no time keeps the last label") << pal << false << QStringList{"0:0:10:0", "abc"} << "00:00:10:00"
                                                  << 250u;
    QTest::newRow("empty keeps the last label") << ntsc30 << true << QStringList{"01:00:00;00", ""} << "01;00;00;00"
                                                << hourDF;
}

void TestTimecodeWidgets::entry_takes_the_owners_text_as_the_last_good_label()
{
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(QStringList, set);
    QFETCH(QString, shown);
    QFETCH(uint32_t, frame);
    ViewEntryTimecode entry(&window, QRect(10, 40, 200, 26));
    // Shown but not focused: a text set now is the owner's and is normalised at once, while one
    // set during an edit waits for Return or a step.
    entry.show();
    entry.set_frame_rate(rate, dropFrame);
    QSignalSpy invalid(&entry, &ViewEntryTimecode::ViewEntryTimecode_Invalid);
    for (const QString& text : set)
        entry.set_text(text);
    QCOMPARE(entry.text(), shown);
    QCOMPARE(entry.frame(), frame);
    // The owner's unreadable text is dropped without the signal, which is meant for the user's
    // edits.
    QCOMPARE(invalid.size(), 0);

    // Typed text that is no time gives the owner's label back, not zeros.
    entry.set_focus();
    // The typed text has to replace the label rather than be added to it.
    entry.selectAll();
    QTest::keyClicks(&entry, "abc");
    QTest::keyClick(&entry, Qt::Key_Return);
    QCOMPARE(invalid.size(), 1);
    QCOMPARE(entry.text(), shown);
    QCOMPARE(entry.frame(), frame);
}

void TestTimecodeWidgets::entry_refuses_text_that_is_not_a_time_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("character");

    // Positions count from 1: the "a" is the fourth character.
    QTest::newRow("letters") << "12:ab" << 4;
    QTest::newRow("empty") << "" << 1;
    // The length of 12 has to be given, or the conversion would stop at the NUL: 7 characters, the
    // NUL as the eighth, and 4 after it.
    QTest::newRow("text after a NUL") << QString::fromLatin1("1:2:3:4\0junk", 12) << 8;
}

void TestTimecodeWidgets::entry_refuses_text_that_is_not_a_time()
{
    QFETCH(QString, typed);
    QFETCH(int, character);
    auto entry = editing_entry(&window, QStringLiteral("1:0:0:0"));
    entry->senderTag = 7;
    entry->set_frame_rate(pal, false);
    // A first good edit sets the label that the refused text must fall back to. The spy is made
    // after it.
    QTest::keyClick(entry.get(), Qt::Key_Return);
    QCOMPARE(entry->text(), QStringLiteral("01:00:00:00"));
    QSignalSpy invalid(entry.get(), &ViewEntryTimecode::ViewEntryTimecode_Invalid);

    entry->set_focus();
    // Set on the focused entry, so it counts as an unfinished edit and stays as it is until
    // Return.
    entry->set_text(typed);
    QTest::keyClick(entry.get(), Qt::Key_Return);

    QCOMPARE(invalid.size(), 1);
    QCOMPARE(invalid[0][0].toUInt(), 7u);
    // The signal carries the refused text itself, which by then has been replaced in the entry.
    QCOMPARE(invalid[0][1].toString(), typed);
    QCOMPARE(entry->text(), QStringLiteral("01:00:00:00"));  // the last good value, not zeros
    QCOMPARE(entry->frame(), 25u * 3600);
    View_SimpleImage* picture = entry->error_picture();
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->toolTip(),
             QStringLiteral("Not a timecode (character %1) : expected HH:MM:SS:FF at 25 fps").arg(character));
    QVERIFY(entry->rect().contains(picture->geometry()));

    entry->set_focus();
    entry->set_text(QStringLiteral("2:0:0:0"));
    // A good edit removes the picture and does not signal.
    QTest::keyClick(entry.get(), Qt::Key_Return);
    QVERIFY(!picture->isVisible());
    QCOMPARE(invalid.size(), 1);

    // Without a rate the Part's rewrite stays, but text after a NUL is not read either.
    entry->clear_frame_rate();
    entry->set_focus();
    entry->set_text(QString::fromLatin1("1:2:3:4\0junk", 12));
    QTest::keyClick(entry.get(), Qt::Key_Return);
    // Zeros again, not 01;02;03;04 nor the last label: the text is refused as a whole, in the way
    // of an entry without a rate.
    QCOMPARE(entry->text(), QStringLiteral("00:00:00:00"));
    QCOMPARE(invalid.size(), 1);
}

void TestTimecodeWidgets::entry_tooltip_names_format_and_rate_data()
{
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("log");

    QTest::newRow("25") << pal << false << "HH:MM:SS:FF at 25 fps" << "";
    QTest::newRow("29.97 DF") << ntsc30 << true << "HH;MM;SS;FF drop-frame at 29.97 fps" << "";
    QTest::newRow("59.94 DF") << ntsc60 << true << "HH;MM;SS;FF drop-frame at 59.94 fps" << "";
    QTest::newRow("23.976") << FrameRate{24000, 1001} << false << "HH:MM:SS:FF at 23.976 fps" << "";
    // The rate itself is accepted. Just the drop-frame wish is turned down, with a log line, and
    // the tooltip names the numbering really used.
    QTest::newRow("drop-frame asked at 25") << pal << true << "HH:MM:SS:FF at 25 fps"
                                            << "ViewEntryTimecode : set_frame_rate : no drop-frame at 25/1, "
                                               "non-drop numbering used";
    QTest::newRow("drop-frame asked at 23.976")
        << FrameRate{24000, 1001} << true << "HH:MM:SS:FF at 23.976 fps"
        << "ViewEntryTimecode : set_frame_rate : no drop-frame at 24000/1001, non-drop numbering used";
    // A rate of 0 cannot number frames, so the entry is left without a rate and without a tooltip.
    QTest::newRow("no labels at 0/1") << FrameRate{0, 1} << false << ""
                                      << "ViewEntryTimecode : set_frame_rate : no timecode at 0/1";
}

void TestTimecodeWidgets::entry_tooltip_names_format_and_rate()
{
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(QString, tooltip);
    QFETCH(QString, log);
    ViewEntryTimecode entry(&window, QRect(10, 40, 200, 26));
    LogCapture capture;
    entry.set_frame_rate(rate, dropFrame);
    entry.set_frame_rate(rate, dropFrame);  // asked again: said once
    // A refused rate is refused, and said, each time; a drop-frame that cannot be honoured once.
    const QStringList lines = log.isEmpty() ? QStringList() : tooltip.isEmpty() ? QStringList{log, log} : QStringList{log};
    QCOMPARE(capture.lines, lines);
    QCOMPARE(entry.toolTip(), tooltip);
    // The tooltip and the rate come and go together: an empty expected tooltip stands for a
    // refused rate.
    QCOMPARE(entry.has_frame_rate(), !tooltip.isEmpty());
    QCOMPARE(entry.drop_frame(), tooltip.contains("drop-frame"));
    entry.clear_frame_rate();
    QCOMPARE(entry.toolTip(), QString());
}

void TestTimecodeWidgets::entry_steps_the_field_under_the_cursor_data()
{
    // The cursor counts from 0 in HH:MM:SS:FF: 0 and 1 are in the hours, 4 in the minutes, 6 and 7
    // in the seconds, 9 to 11 in the frames. Shift steps by ten.
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("stepped");

    // The table stores keys as int, and the test turns them back into Qt::Key.
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    // Frame 1799 becomes 1800, whose label ends in 02.
    QTest::newRow("frame up over the skipped labels") << ntsc30 << true << "00;00;59;29" << 11 << up << false
                                                      << "00;01;00;02";
    QTest::newRow("frame down back over them") << ntsc30 << true << "00;01;00;02" << 10 << down << false
                                               << "00;00;59;29";
    // Counts frames, not labels: 00;01;00;05 is frame 1803, and 1793 = 59 * 30 + 23.
    QTest::newRow("ten frames back count frames") << ntsc30 << true << "00;01;00;05" << 9 << down << true
                                                  << "00;00;59;23";
    QTest::newRow("59.94 frame up") << ntsc60 << true << "00;00;59;59" << 11 << up << false << "00;01;00;04";
    // Seconds step on the label, so the result would be 00;01;00;00, which does not exist and
    // moves forward.
    QTest::newRow("second up into a skipped label") << ntsc30 << true << "00;00;59;00" << 7 << up << false
                                                    << "00;01;00;02";
    // The tenth minute has a label 00 but the ninth has not, so the result moves forward to 02
    // even on a step down.
    QTest::newRow("minute down into a skipped label") << ntsc30 << true << "00;10;00;00" << 4 << down << false
                                                      << "00;09;00;02";
    // 55 + 10 = 65 seconds carry into the minute.
    QTest::newRow("ten seconds carry") << pal << false << "00:00:55:10" << 6 << up << true << "00:01:05:10";
    QTest::newRow("hour wraps at 24") << pal << false << "23:00:00:00" << 0 << up << false << "00:00:00:00";
    // One frame before 0 is the last of the day, number 24 at 25 a second.
    QTest::newRow("frame borrows across the day") << pal << false << "00:00:00:00" << 11 << down << false
                                                  << "23:59:59:24";
    // 5 - 10 = -5 hours, which is 19 on a day of 24.
    QTest::newRow("ten hours back wrap") << pal << false << "05:00:00:00" << 1 << down << true << "19:00:00:00";
    // "1:2" is one second and two frames; it is completed first and then stepped to three.
    QTest::newRow("short text is read first") << pal << false << "1:2" << 3 << up << false << "00:00:01:03";
    QTest::newRow("unreadable text is left") << pal << false << "1:x" << 0 << up << false << "1:x";
    // A sign marks an offset, not a label, so there is no field to step.
    QTest::newRow("a signed offset is left") << pal << false << "+10" << 3 << up << false << "+10";
}

void TestTimecodeWidgets::entry_steps_the_field_under_the_cursor()
{
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, stepped);
    auto entry = editing_entry(&window, QString());
    entry->set_frame_rate(rate, dropFrame);
    // Set after the rate and with the focus in place, so that short or unreadable texts reach the
    // key press unchanged.
    entry->set_text(text);
    entry->setCursorPosition(cursor);
    QTest::keyClick(entry.get(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(entry->text(), stepped);
    QVERIFY(entry->hasFocus());  // still editing
    // If the text grows, as from "1:2", the old position means another field, so it is not
    // compared.
    if (stepped.size() == text.size())  // the cursor stays in its field
        QCOMPARE(entry->cursorPosition(), cursor);
}

void TestTimecodeWidgets::entry_moves_between_fields()
{
    auto entry = editing_entry(&window, QStringLiteral("01:02:03:04"), 4);
    entry->set_frame_rate(pal, false);
    QSignalSpy ended(entry.get(), &ViewTextEntry::ViewTextEntry_EndEdit);
    QStringList selected;
    // The cursor starts in the minutes; with a rate, Home selects the hours and End the frames.
    QTest::keyClick(entry.get(), Qt::Key_Home);
    selected << entry->selectedText();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(entry.get(), Qt::Key_Tab);
        selected << entry->selectedText();
    }
    QTest::keyClick(entry.get(), Qt::Key_Backtab);
    selected << entry->selectedText();
    QTest::keyClick(entry.get(), Qt::Key_End);
    selected << entry->selectedText();
    // Home gives 01, three Tabs go on to 04, Backtab returns to 03, and End goes to 04.
    QCOMPARE(selected, (QStringList{"01", "02", "03", "04", "03", "04"}));
    QVERIFY(entry->hasFocus());
    // Moving between fields keeps the focus, so the edit is not over and must not be reported.
    QCOMPARE(ended.size(), 0);

    // The wheel steps the field under the pointer: the left end is the hours, the right the frames.
    wheel(entry.get(), QPoint(entry->width() - 4, entry->height() / 2), 120);
    QCOMPARE(entry->text(), QStringLiteral("01:02:03:05"));
    // Two notches down on the hours: 1 - 2 = -1, which wraps to 23. The other fields do not
    // change.
    wheel(entry.get(), QPoint(9, entry->height() / 2), -240);
    QCOMPARE(entry->text(), QStringLiteral("23:02:03:05"));
    wheel(entry.get(), QPoint(9, entry->height() / 2), 60);  // half a notch waits for the other half
    QCOMPARE(entry->text(), QStringLiteral("23:02:03:05"));

    // Puts the selection back on the last field, from which Tab is allowed to leave.
    QTest::keyClick(entry.get(), Qt::Key_End);
    QTest::keyClick(entry.get(), Qt::Key_Tab);  // from the last field, Tab leaves
    QVERIFY(!entry->hasFocus());
    QCOMPARE(ended.size(), 1);
    wheel(entry.get(), QPoint(9, entry->height() / 2), 120);  // not focused: not ours
    QCOMPARE(entry->text(), QStringLiteral("23:02:03:05"));
}

void TestTimecodeWidgets::entry_without_rate_keeps_line_edit_keys()
{
    // The control case for the field keys: without a rate there are no fields, so Up changes
    // nothing, Home just moves the cursor and Tab leaves at once.
    auto entry = editing_entry(&window, QStringLiteral("01:02:03:04"), 4);
    QTest::keyClick(entry.get(), Qt::Key_Up);
    QTest::keyClick(entry.get(), Qt::Key_Home);
    QCOMPARE(entry->text(), QStringLiteral("01:02:03:04"));
    QCOMPARE(entry->cursorPosition(), 0);
    QVERIFY(!entry->hasSelectedText());
    QCOMPARE(entry->toolTip(), QString());
    QTest::keyClick(entry.get(), Qt::Key_Tab);
    QVERIFY(!entry->hasFocus());
}

void TestTimecodeWidgets::unchanged_edit_reports_the_shown_frame_data()
{
    // Each row shows the same frame as a different text; reading that text back has to give the
    // same frame.
    QTest::addColumn<uint32_t>("mode");
    QTest::addColumn<bool>("ntsc");

    QTest::newRow("timecode with a start offset") << 1u << false;
    QTest::newRow("clock") << 2u << false;
    QTest::newRow("HH:MM:SS:FF at 29.97") << 0u << true;
    QTest::newRow("frames") << 3u << false;
}

// Clicking the current time and pressing Return used to move it: by the start offset in timecode
// mode, to 440 frames past the second in clock mode.
void TestTimecodeWidgets::unchanged_edit_reports_the_shown_frame()
{
    QFETCH(uint32_t, mode);
    QFETCH(bool, ntsc);
    if (ntsc)
        time->set_frame_rate(29.97f, ntsc30);
    // Set in all rows, though just the timecode mode adds it, so the others also prove that they
    // do not subtract it.
    time->set_start_offset(25 * 3600);
    time->set_display_mode(static_cast<TimeDisplayMode>(mode));
    QSignalSpy values(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValue);

    QTest::mouseClick(time->currentLabel, Qt::LeftButton);
    // Return without typing: the text read is the one the read-out itself wrote.
    QTest::keyClick(time->entry, Qt::Key_Return);

    QCOMPARE(values.size(), 1);
    // In timecode mode 02:00:02:11 less the hour of offset is 90061 again; in clock mode .440 of a
    // second is 11 frames.
    QCOMPARE(values[0][0].toUInt(), current25);
}

void TestTimecodeWidgets::typed_time_follows_the_display_mode_data()
{
    QTest::addColumn<uint32_t>("mode");
    QTest::addColumn<uint32_t>("offset");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reported");

    // The typed label is frame 180000; less the offset of 90000 that leaves 90000.
    QTest::newRow("timecode: the start offset is taken off") << 1u << 25u * 3600 << false << "02:00:00:00"
                                                             << "value 90000";
    // Half an hour is 45000 frames, less than the offset, so the result stops at 0 instead of
    // becoming negative.
    QTest::newRow("timecode: never below 0") << 1u << 25u * 3600 << false << "00:30:00:00" << "value 0";
    // An offset is a distance, so the start offset is not taken off it.
    QTest::newRow("timecode: offsets keep the Part's reading") << 1u << 25u * 3600 << false << "+10"
                                                               << "offset 10";
    QTest::newRow("timecode: typed label normalised") << 1u << 0u << true << "00:01:00:00" << "value 1800";
    QTest::newRow("timecode: carried frames") << 1u << 0u << false << "0:0:0:45" << "value 45";
    // 0.480 seconds are 12 frames at 25, one more than the shown time: 90050 + 12 = 90062.
    QTest::newRow("clock: milliseconds") << 2u << 0u << false << "01:00:02.480" << "value 90062";
    // 1.5 * 25 = 37.5 frames, rounded to 38.
    QTest::newRow("clock: offset in seconds") << 2u << 0u << false << "-1.500" << "offset -38";
    QTest::newRow("clock: unreadable") << 2u << 0u << false << "1.x" << "invalid";
    // Neither the start offset nor drop-frame touches a plain count.
    QTest::newRow("frames: a plain count") << 3u << 25u * 3600 << true << "3600" << "value 3600";
}

void TestTimecodeWidgets::typed_time_follows_the_display_mode()
{
    QFETCH(uint32_t, mode);
    QFETCH(uint32_t, offset);
    QFETCH(bool, dropFrame);
    QFETCH(QString, typed);
    QFETCH(QString, reported);
    if (dropFrame) {
        time->set_frame_rate(29.97f, ntsc30);
        time->set_drop_frame(true);
    }
    time->set_start_offset(offset);
    time->set_display_mode(static_cast<TimeDisplayMode>(mode));
    QStringList reports;
    record_reports(time, this, reports);

    QTest::mouseClick(time->currentLabel, Qt::LeftButton);
    // The entry gets a rate, and with it the field keys, in timecode mode alone.
    QCOMPARE(time->entry->has_frame_rate(), mode == TimeModeTimecode);
    QTest::keyClick(time->entry, Qt::Key_Backspace);
    QTest::keyClicks(time->entry, typed);
    // Has to be announced before Return causes the message; QTest fails the row if the message
    // then does not come.
    if (reported == "invalid")
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Fail to parse Str TC"));
    QTest::keyClick(time->entry, Qt::Key_Return);
    QCOMPARE(reports, QStringList{reported});
}

void TestTimecodeWidgets::readout_entry_steps_labels_of_its_rate()
{
    time->set_start_offset(25 * 3600);
    time->set_display_mode(TimeModeTimecode);
    QSignalSpy values(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValue);
    QTest::mouseClick(time->currentLabel, Qt::LeftButton);
    QCOMPARE(time->entry->toolTip(), QStringLiteral("HH:MM:SS:FF at 25 fps"));
    QTest::keyClick(time->entry, Qt::Key_End);
    // End has selected the frames, and Shift steps ten: 11 becomes 21.
    QTest::keyClick(time->entry, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(time->entry->text(), QStringLiteral("02:00:02:21"));
    QTest::keyClick(time->entry, Qt::Key_Return);
    QCOMPARE(values.size(), 1);
    // The label includes the hour of offset, which is taken off again, so the report is ten frames
    // past the start.
    QCOMPARE(values[0][0].toUInt(), current25 + 10);

    // Other modes' texts are not labels of the exact rate: the entry gets none.
    time->set_display_mode(TimeModeClock);
    QTest::mouseClick(time->currentLabel, Qt::LeftButton);
    QVERIFY(!time->entry->has_frame_rate());
    // Without a rate the Up key leaves the clock text alone.
    QTest::keyClick(time->entry, Qt::Key_Up);
    QCOMPARE(time->entry->text(), QStringLiteral("01:00:02.440"));
}

// As the class is declared in this source file, its moc output is included after it.
QTEST_MAIN(TestTimecodeWidgets)
#include "tst_TimecodeWidgets.moc"
