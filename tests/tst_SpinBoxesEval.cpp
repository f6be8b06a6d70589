/*
 * Drives the float and the integer expression spin boxes with simulated mouse and key events, then
 * checks the value, the entry text, the error picture, the signals and the log lines. A kind
 * string picks the class in make_box; value_of, set_value_of and changed_spy recover the class by
 * cast, so one test body can serve both. Boxes from shown_box live in a shown window that cleanup
 * destroys after each run, while tests that only call slots or setters use a local parent that
 * stays hidden. Spies and log captures are created just before the action under test, so their
 * counts leave out the set-up.
 */
#include "SpinBoxFixture.h"
#include "TestSupport.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxIntEval.h"
#include "View_SimpleImage.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace SpinBoxFixture;

namespace {

// Rows name the kind; the helpers reach both classes through their slots and the string form of
// their change signals.
QWidget* make_box(const QString& kind, QWidget* parent, QRect rect, double def, double min, double max)
{
    QWidget* box = nullptr;
    if (kind == QLatin1String("float")) {
        auto* f = new ViewSpinBoxFloatEval(parent, rect, float(def), float(min), float(max));
        // The tag comes back as the first argument of the box's signals, where tests compare it
        // with 3u.
        f->senderTag = 3;
        box = f;
    } else {
        // The casts drop fractions, so rows for the int kind give whole numbers as default and
        // bounds.
        auto* i = new ViewSpinBoxIntEval(parent, rect, int32_t(def), int32_t(min), int32_t(max));
        i->senderTag = 3;
        box = i;
    }
    return box;
}

// Expects a box made by make_box: whatever is not the float class is cast to the int class and
// used directly.
double value_of(QWidget* box)
{
    if (auto* f = qobject_cast<ViewSpinBoxFloatEval*>(box))
        return f->get_value();
    return qobject_cast<ViewSpinBoxIntEval*>(box)->get_value();
}

// Returns the box's own verdict on the value, so set-up code can insist that it was accepted. For
// the int kind a fraction is cut off before the box sees it.
bool set_value_of(QWidget* box, double value)
{
    if (auto* f = qobject_cast<ViewSpinBoxFloatEval*>(box))
        return f->set_value(float(value));
    return qobject_cast<ViewSpinBoxIntEval*>(box)->set_value(int32_t(value));
}

// Both signals carry the tag at index 0 and the value at index 1, so callers can read at(1) as a
// double for either kind. The signature text must match the declared signal, otherwise the spy
// connects to nothing and stays empty.
std::unique_ptr<QSignalSpy> changed_spy(QWidget* box)
{
    if (qobject_cast<ViewSpinBoxFloatEval*>(box))
        return std::make_unique<QSignalSpy>(box, SIGNAL(ViewSpinboxFloatEval_Changed(uint32_t, float)));
    return std::make_unique<QSignalSpy>(box, SIGNAL(ViewSpinboxIntEval_Changed(uint32_t, int32_t)));
}

// Takes the first match among the descendants, so it relies on the box holding a single picture of
// this class.
View_SimpleImage* picture_of(QWidget* box)
{
    return box->findChild<View_SimpleImage*>();
}

// Clicks into the entry, replaces its text by typing and ends the edit with Return.
void type_into(QWidget* box, const QString& text)
{
    ViewTextEntry* entry = entry_of(box);
    QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The click may have brought an earlier expression back into the entry, so the whole text goes
    // before typing starts. With an empty text, Return then ends the edit on an empty entry, which
    // is what the rows for the default value need.
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
}

}  // namespace

class TestSpinBoxesEval : public QObject
{
    Q_OBJECT

private:
    // Holds the window around the current box. Pointers returned by shown_box are only good until
    // cleanup resets it.
    std::unique_ptr<QWidget> window;

    // The 120 x 25 size is the base of the numbers in layout_follows_resize.
    QWidget* shown_box(const QString& kind, double def, double min, double max)
    {
        return show_in_window(window, [&](QWidget* parent) {
            return make_box(kind, parent, QRect(10, 10, 120, 25), def, min, max);
        });
    }

private slots:
    // Qt Test calls this after every data row too, and also when a failed check has left the test
    // function early, so no window leaks into the next run.
    void cleanup() { window.reset(); }
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }

    void expression_sets_value_and_comes_back_on_click()
    {
        QWidget* box = shown_box("float", 0, 0, 10);
        auto changed = changed_spy(box);
        type_into(box, "2*pi");
        // The entry shows six significant digits of 6.2831853, while the signal below carries the
        // full float.
        QCOMPARE(entry_of(box)->text(), QStringLiteral("6.28319"));
        QVERIFY(!entry_of(box)->hasFocus());
        QVERIFY(picture_of(box)->isHidden());
        QCOMPARE(changed->size(), 1);
        QCOMPARE(changed->at(0).at(0).toUInt(), 3u);
        QCOMPARE(changed->at(0).at(1).toFloat(), float(2 * M_PI));
        // A new click must bring back what was typed rather than the rounded result, so that the
        // expression can be edited further.
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(entry_of(box)->text(), QStringLiteral("2*pi"));
        QVERIFY(entry_of(box)->hasFocus());
    }

    void results_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");
        // The comma is an operator here and not a decimal separator: both sides are evaluated and
        // the last one, 5, is the result.
        QTest::newRow("float comma operator") << "float" << "1,5" << 5.0;
        QTest::newRow("float empty gives default") << "float" << "" << 2.0;
        // The upper bound itself is accepted.
        QTest::newRow("float at max") << "float" << "5+5" << 10.0;
        // The int box divides in floating point and rounds afterwards: 7/2 is 3.5 and gives 4,
        // -7/2 is -3.5 and gives -4. Integer division would give 3 and -3.
        QTest::newRow("int 7/2") << "int" << "7/2" << 4.0;
        QTest::newRow("int -7/2") << "int" << "-7/2" << -4.0;
        QTest::newRow("int 2.4") << "int" << "2.4" << 2.0;
        QTest::newRow("int empty gives default") << "int" << "" << 2.0;
    }
    void results()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        QWidget* box = shown_box(kind, 2, -10, 10);
        auto changed = changed_spy(box);
        type_into(box, typed);
        QCOMPARE(value_of(box), expected);
        // QString::number writes 5.0 as "5", so the same comparison fits both kinds.
        QCOMPARE(entry_of(box)->text(), QString::number(expected));
        QVERIFY(picture_of(box)->isHidden());
        QCOMPARE(changed->size(), 1);
        QCOMPARE(changed->at(0).at(1).toDouble(), expected);
    }

    // The tests start from value 7 with default 5, which tells the two outcomes apart. An
    // expression that can't be evaluated keeps the 7, while a result outside 0 to 10 falls back to
    // the default 5.
    void errors_show_picture_with_tooltip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("tooltip");
        for (const char* kind : {"float", "int"}) {
            QTest::addRow("%s 1+", kind) << kind << "1+" << 7.0 << "Fail to evaluate at character 2";
            QTest::addRow("%s 1/0", kind) << kind << "1/0" << 7.0 << "Fail to evaluate (divide by zero ?)";
            QTest::addRow("%s out of range", kind) << kind << "20" << 5.0 << "Out of range value : 20 not in range 0 -> 10";
        }
        // 10.5 becomes 11 before it meets the range. It also shows that halves round away from
        // zero, since rounding to even would give 10 and be accepted.
        QTest::newRow("int rounds before the range check")
            << "int" << "10.5" << 5.0 << "Out of range value : 11 not in range 0 -> 10";
    }
    void errors_show_picture_with_tooltip()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        QFETCH(QString, tooltip);
        QWidget* box = shown_box(kind, 5, 0, 10);
        QVERIFY(set_value_of(box, 7));
        auto changed = changed_spy(box);
        LogCapture log;
        type_into(box, typed);
        QCOMPARE(value_of(box), expected);
        QCOMPARE(entry_of(box)->text(), QString::number(expected));
        QVERIFY(picture_of(box)->isVisible());
        QCOMPARE(picture_of(box)->toolTip(), tooltip);
        // A failed edit still sends one change signal, with the value the box ended up with, even
        // when that is the old 7.
        QCOMPARE(changed->size(), 1);
        QCOMPARE(changed->at(0).at(1).toDouble(), expected);
        // A debug stream quotes a QString and puts a space between items, hence the quotes and the
        // double space. Only the int box logs this line, so float rows require that it is absent.
        const QString tooltipLine = "Set picto tooltip :  \"" + tooltip + "\"";
        QCOMPARE(log.lines.contains(tooltipLine), kind == QLatin1String("int"));
    }

    void arrow_after_error_hides_picture_and_steps_data()
    {
        add_kinds();
    }
    void arrow_after_error_hides_picture_and_steps()
    {
        QFETCH(QString, kind);
        QWidget* box = shown_box(kind, 5, 0, 10);
        QVERIFY(set_value_of(box, 7));
        type_into(box, "1+");
        QVERIFY(picture_of(box)->isVisible());
        auto changed = changed_spy(box);
        // The step starts from the 7 that the failed expression left in place and not from the
        // default 5, so it must reach 8.
        QTest::mouseClick(arrow_of(box, true), Qt::LeftButton);
        QVERIFY(picture_of(box)->isHidden());
        QCOMPARE(value_of(box), 8.0);
        QCOMPARE(changed->size(), 1);
        QCOMPARE(changed->at(0).at(1).toDouble(), 8.0);
        // The expression is forgotten: a click into the entry shows the value.
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(entry_of(box)->text(), QStringLiteral("8"));
    }

    void refused_step_still_signals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("message");
        // Each start lies less than one step below the maximum or on it: 9.5 + 1 is 10.5 and 10 +
        // 1 is 11, both above 10.
        QTest::newRow("float") << "float" << 9.5
                               << "ERREUR : ViewSpinBoxFloatEval : set_value : invalid value : 10.500000 (Min Value : "
                                  "0.000000 ; Max Value : 10.000000";
        QTest::newRow("int") << "int" << 10.0
                             << "ERREUR : ViewSpinBoxIntEval : set_value : invalid value : 11.000000 (Min Value : 0 ; "
                                "Max Value : 10";
    }
    void refused_step_still_signals()
    {
        QFETCH(QString, kind);
        QFETCH(double, start);
        QFETCH(QString, message);
        QWidget parent;
        QWidget* box = make_box(kind, &parent, QRect(0, 0, 120, 25), 0, 0, 10);
        QVERIFY(set_value_of(box, start));
        auto changed = changed_spy(box);
        LogCapture log;
        // Calling the slot by name works on a plain QWidget pointer and goes around the arrow,
        // which is disabled in the int row.
        QVERIFY(QMetaObject::invokeMethod(box, "act_btn_up"));
        QCOMPARE(log.lines, QStringList{message});
        QCOMPARE(value_of(box), start);
        QCOMPARE(changed->size(), 1);
        QCOMPARE(changed->at(0).at(1).toDouble(), start);
        // The arrow follows the value and not the room left for a step: at 9.5 it stays enabled
        // although the step was refused, at 10 it is disabled.
        QCOMPARE(arrow_of(box, true)->enabled, start < 10.0);
    }

    void alt_press_on_entry_resets_and_forgets_expression_data()
    {
        add_kinds();
    }
    void alt_press_on_entry_resets_and_forgets_expression()
    {
        QFETCH(QString, kind);
        QWidget* box = shown_box(kind, 2, 0, 10);
        type_into(box, "3+4");
        auto changed = changed_spy(box);
        std::unique_ptr<QSignalSpy> reset;
        // The reset signal is only watched on the float class. For the int kind the pointer stays
        // null and the checks on it are skipped.
        if (auto* spin = qobject_cast<ViewSpinBoxFloatEval*>(box))
            reset = std::make_unique<QSignalSpy>(spin, &ViewSpinBoxFloatEval::ViewSpinboxFloatEval_ValueResetToDefault);
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::AltModifier, QPoint(10, 10));
        QCOMPARE(value_of(box), 2.0);
        QCOMPARE(entry_of(box)->text(), QStringLiteral("2"));
        QCOMPARE(changed->size(), 0);
        if (reset) {
            QCOMPARE(reset->size(), 1);
            QCOMPARE(reset->at(0).at(0).toUInt(), 3u);
        }
        // Dropping the focus makes the next click a fresh entry into the field. Seeing 2 there and
        // not 3+4 shows that the expression is gone.
        entry_of(box)->clearFocus();
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(entry_of(box)->text(), QStringLiteral("2"));
    }

    // This press is delivered to the box itself and not to its entry. The value returns to the
    // default, but neither signal is sent and the typed expression survives until the next click.
    void alt_press_on_the_box_resets_only_the_value()
    {
        QWidget* box = shown_box("float", 2, 0, 10);
        type_into(box, "3+4");
        auto changed = changed_spy(box);
        QSignalSpy reset(box, SIGNAL(ViewSpinboxFloatEval_ValueResetToDefault(uint32_t)));
        QTest::mousePress(box, Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));  // inside the entry's rectangle
        QCOMPARE(value_of(box), 2.0);
        QCOMPARE(changed->size() + reset.size(), 0);
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(entry_of(box)->text(), QStringLiteral("3+4"));
    }

    void layout_follows_resize()
    {
        QWidget* box = shown_box("float", 0, 0, 10);
        QCOMPARE(entry_of(box)->geometry(), QRect(0, 0, 75, 25));
        QCOMPARE(arrow_of(box, true)->geometry(), QRect(80, 3, 10, 7));
        QCOMPARE(arrow_of(box, false)->geometry(), QRect(80, 14, 10, 7));
        QCOMPARE(picture_of(box)->geometry(), QRect(95, 0, 25, 25));
        // The right-hand parts keep their sizes and the entry takes the rest: 201 - 45 gives 156,
        // the arrows start 5 further at 161, and the picture at 201 - 25 = 176. Vertically the
        // arrow pair is 18 high with its gap of 4, so it starts at (40 - 18) / 2 = 11; the picture
        // starts at 15 / 2, cut to 7.
        box->resize(201, 40);
        QCOMPARE(entry_of(box)->geometry(), QRect(0, 0, 156, 40));
        QCOMPARE(arrow_of(box, true)->geometry(), QRect(161, 11, 10, 7));
        QCOMPARE(arrow_of(box, false)->geometry(), QRect(161, 22, 10, 7));
        QCOMPARE(picture_of(box)->geometry(), QRect(176, 7, 25, 25));
    }

    void blank_display_and_clear_on_click()
    {
        QWidget* box = shown_box("float", 2, 0, 10);
        auto* spin = qobject_cast<ViewSpinBoxFloatEval*>(box);
        // This leaves 3 in the box, so the 2 found later can only come from the default.
        type_into(box, "1+2");
        spin->set_blank_display(true);
        QCOMPARE(entry_of(box)->text(), QString());
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(entry_of(box)->text(), QString());  // blank display leaves the entry as it is
        entry_of(box)->clearFocus();                 // the edit of the empty text gives the default
        QCOMPARE(spin->get_value(), 2.0f);
        QCOMPARE(entry_of(box)->text(), QStringLiteral("2"));  // an accepted value ends blank display

        type_into(box, "4");
        // With this flag the click empties the entry instead of bringing back the earlier input.
        spin->set_clear_on_click(true);
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(entry_of(box)->text(), QString());
        QTest::keyClicks(entry_of(box), "3*3");
        QTest::keyClick(entry_of(box), Qt::Key_Return);
        QCOMPARE(spin->get_value(), 9.0f);
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(entry_of(box)->text(), QStringLiteral("3*3"));  // the end of the edit cleared the flag
    }

    void rejected_values_leave_a_safe_state_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("def");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("message");
        QTest::newRow("float min above max")
            << "float" << 3.0 << 5.0 << 1.0
            << "ERREUR : ViewSpinBoxFloatEval : set all values : Min Value (5.000000) doit etre inferieure ou egale a "
               "maxvalue (1.000000)";
        QTest::newRow("float default outside")
            << "float" << 20.0 << 0.0 << 10.0
            << "ERREUR : ViewSpinBoxFloatEval : set all values : Default value invalide (20.000000) (Min Val : "
               "0.000000 : MaxVal : 10.000000)";
        QTest::newRow("int min above max")
            << "int" << 3.0 << 5.0 << 1.0
            << "ERREUR : ViewSpinBoxIntEval : set all values : Min Value (5.000000) doit etre inferieure ou egale a "
               "maxvalue (1)";
        QTest::newRow("int default outside")
            << "int" << 20.0 << 0.0 << 10.0
            << "ERREUR : ViewSpinBoxIntEval : set all values : Default value invalide (20) (Min Val : 0 : MaxVal : 10)";
    }
    // A rejected default is not moved into the range: 20 with bounds 0 to 10 gives 0 and an empty
    // entry, not 10.
    void rejected_values_leave_a_safe_state()
    {
        QFETCH(QString, kind);
        QFETCH(double, def);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, message);
        QWidget parent;
        // The capture has to exist before the box, because the constructor is what logs.
        LogCapture log;
        QWidget* box = make_box(kind, &parent, QRect(0, 0, 120, 25), def, min, max);
        QCOMPARE(log.lines, (QStringList{message, "Invalid default value"}));
        QCOMPARE(value_of(box), 0.0);
        QCOMPARE(entry_of(box)->text(), QString());
        QVERIFY(picture_of(box)->isHidden());
        QVERIFY(arrow_of(box, true)->enabled);
        QVERIFY(arrow_of(box, false)->enabled);
    }

    void failed_default_reset_is_streamed()
    {
        QWidget parent;
        // The default 20 is refused but the bounds 5 to 10 are kept, so 7 is accepted below. The
        // default in use is then 0, which lies under the minimum, and the reset fails without
        // touching the 7. Declared after its parent, the box is destroyed first and leaves the
        // parent's child list in time.
        ViewSpinBoxIntEval box(&parent, QRect(0, 0, 120, 25), 20, 5, 10);
        QVERIFY(box.set_value(7));
        LogCapture log;
        QVERIFY(!box.set_to_default_value());
        QCOMPARE(log.lines,
                 (QStringList{"ERREUR : ViewSpinBoxIntEval : set_value : invalid value : 0.000000 (Min Value : 5 ; Max "
                              "Value : 10",
                              "ERREUR : ViewSpinBoxIntEval : set_to_default_value : Erreur setting default value ( 0 )"}));
        QCOMPARE(box.get_value(), 7);
    }
};

// Provides main with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSpinBoxesEval)
#include "tst_SpinBoxesEval.moc"
