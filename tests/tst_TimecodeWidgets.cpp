#include "TestSupport.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewEntryTimecode.h"
#include "ViewLabel.h"
#include "ViewTextEntry.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

constexpr uint32_t current25 = 25 * 3602 + 11;  // 01:00:02:11 at 25 fps
constexpr uint32_t total25 = 25 * 7200;         // 02:00:00:00

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Runs `pick` on the first pop-up menu that opens, then closes it; closes any pop-up still open
// after two seconds, so that a test fails instead of waiting on the menu.
void on_next_menu(QObject* context, std::function<void(QMenu*)> pick)
{
    auto* timer = new QTimer(context);
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, waited, pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu || ++*waited > 200) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            if (menu)
                pick(menu);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
    });
    timer->start(10);
}

}  // namespace

class TestTimecodeWidgets : public QObject
{
    Q_OBJECT

private:
    QWidget window;
    ViewEditableTimeSpendTotal* time = nullptr;

private slots:
    void init()
    {
        window.resize(400, 60);
        time = new ViewEditableTimeSpendTotal(&window, QRect(10, 10, 360, 26));
        time->set_frame_rate(25.0f, FrameRate{25, 1});
        time->set_total_value(total25);
        time->set_time_value(current25);
        time->show();
        activate(window);
    }

    void cleanup()
    {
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
};

void TestTimecodeWidgets::entry_normalises_typed_timecode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("fields are padded") << "1:2:3:4" << "01:02:03:04";
    QTest::newRow("seconds carry") << "90:00" << "00:01:30:00";
    QTest::newRow("semicolons") << "1;2;3;4" << "01;02;03;04";
    QTest::newRow("commas give drop-frame") << "1,2,3,4" << "01;02;03;04";
    QTest::newRow("frames are not carried") << "100" << "00:00:00:100";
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
    connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, [&] { textsAtEndEdit << entry->text(); });

    QTest::keyClicks(entry, typed);
    QTest::keyClick(entry, Qt::Key_Return);

    QCOMPARE(entry->text(), shown);
    QCOMPARE(textsAtEndEdit, QStringList{shown});  // rewritten before the owner hears of the edit
    QVERIFY(!entry->hasFocus());
    delete entry;
}

void TestTimecodeWidgets::display_modes_data()
{
    QTest::addColumn<uint32_t>("mode");
    QTest::addColumn<uint32_t>("offset");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("total");

    QTest::newRow("HH:MM:SS:FF") << 0u << 0u << "01:00:02:11" << "/ 02:00:00:00";
    QTest::newRow("frames") << 3u << 0u << "90061" << "/ 180000";
    QTest::newRow("clock") << 2u << 0u << "01:00:02.440" << "/ 02:00:00.000";
    QTest::newRow("timecode adds the offset, the total does not")
        << 1u << 25u * 3600 << "02:00:02:11" << "/ 02:00:00:00";
    QTest::newRow("offset only in timecode mode") << 0u << 25u * 3600 << "01:00:02:11" << "/ 02:00:00:00";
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
    const QStringList expected{"02:00:02:11", "01:00:02.440", "90061", "01:00:02:11"};
    QStringList shown;
    for (int i = 0; i < expected.size(); ++i) {
        ViewLabel* label = i % 2 ? time->totalLabel : time->currentLabel;
        QTest::mouseClick(label, Qt::LeftButton, Qt::ControlModifier);
        shown << time->currentLabel->text();
    }
    QCOMPARE(shown, expected);
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeHmsf));
    QVERIFY(time->entry->isHidden());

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
    QCOMPARE(uint32_t(fresh.displayMode), uint32_t(TimeModeTimecode));
    QCOMPARE(fresh.currentLabel->text(), QString());
    QCOMPARE(fresh.totalLabel->text(), QString());

    QTest::mouseClick(fresh.currentLabel, Qt::LeftButton);
    QVERIFY(fresh.entry->isHidden());
    QVERIFY(fresh.currentLabel->isVisible());
}

void TestTimecodeWidgets::plain_click_on_total_does_nothing()
{
    QTest::mouseClick(time->totalLabel, Qt::LeftButton);
    QVERIFY(time->entry->isHidden());
    QVERIFY(time->currentLabel->isVisible());
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeHmsf));
}

void TestTimecodeWidgets::context_menu_offers_the_modes()
{
    const QStringList names{"HH:MM:SS:FF", "Timecode", "HH:MM:SS.Mill", "Frames"};
    for (uint32_t mode : {0u, 1u, 2u, 3u, 8u}) {
        time->displayMode = static_cast<TimeDisplayMode>(mode);
        std::unique_ptr<QMenu> menu(time->create_context_menu());
        QCOMPARE(menu->title(), QStringLiteral("Context menu Time"));
        const QList<QAction*> actions = menu->actions();
        QStringList texts;
        QList<int> checked;
        for (int i = 0; i < actions.size(); ++i) {
            texts << actions[i]->text();
            QCOMPARE(actions[i]->isCheckable(), actions[i]->isChecked());
            if (actions[i]->isChecked())
                checked << i;
        }
        QCOMPARE(texts, names);
        QCOMPARE(checked, QList<int>{mode <= 3 ? int(mode) : 0});
    }

    std::unique_ptr<QMenu> menu(time->create_context_menu());
    menu->actions().at(3)->trigger();
    QCOMPARE(uint32_t(time->displayMode), uint32_t(TimeModeFrames));
    QCOMPARE(time->currentLabel->text(), QStringLiteral("90061"));
    QCOMPARE(time->totalLabel->text(), QStringLiteral("/ 180000"));
}

void TestTimecodeWidgets::right_click_runs_the_menu()
{
    QString title;
    on_next_menu(this, [&](QMenu* menu) {
        title = menu->title();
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
    QTest::newRow("back") << "-1:00" << false << "offset -25";
    QTest::newRow("plain number is frames") << "1234" << false << "value 1234";
    QTest::newRow("typed semicolons do not make drop-frame") << "00;01;00;02" << false << "value 1502";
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
    const QString shownBefore = time->currentLabel->text();
    QStringList reports;
    connect(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValue, this,
            [&](uint32_t n) { reports << QStringLiteral("value %1").arg(n); });
    connect(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValueByOffset, this,
            [&](int64_t n) { reports << QStringLiteral("offset %1").arg(n); });
    connect(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_InvalidNewTime, this,
            [&] { reports << QStringLiteral("invalid"); });

    QTest::mouseClick(time->currentLabel, Qt::LeftButton);
    QVERIFY(time->currentLabel->isHidden());
    QVERIFY(time->entry->hasFocus());
    QCOMPARE(time->entry->text(), shownBefore);
    QCOMPARE(time->entry->selectedText(), shownBefore);

    LogCapture log;
    QTest::keyClick(time->entry, Qt::Key_Backspace);
    QTest::keyClicks(time->entry, typed);
    QTest::keyClick(time->entry, Qt::Key_Return);

    QCOMPARE(reports, QStringList{reported});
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
    time->entry->setText(QStringLiteral("x"));
    delete time;
    time = nullptr;
    QCOMPARE(invalid.size(), 0);
}

QTEST_MAIN(TestTimecodeWidgets)
#include "tst_TimecodeWidgets.moc"
