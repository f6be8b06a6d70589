/*
 * Checks the float and integer spin boxes, and in the later tests their two "eval" relatives, as a
 * user, an owning program and a Qt form would use them. Rows name the kind of box, and helpers
 * reach its entry, arrows, value and signal by that name, so one test body serves several classes.
 * Input goes to the child widgets, and the result is read back from the box, the entry's text, the
 * signal counts and the log. Tests needing real focus or painting show a window first. Toolkit
 * calls refuse bad numbers and log them, whereas property writes hold them silently until they
 * fit.
 */
#include "SpinBoxFixture.h"
#include "TestSupport.h"
#include "ToolkitTranslations.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxInt.h"

#include <QLineEdit>
#include <QPointer>
#include <QApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <memory>

using namespace SpinBoxFixture;

namespace {

// The float and the integer spin box share every behaviour tested here; rows name the kind and the
// helpers reach both through their slots and the string form of their signal.
QWidget* make_box(const QString& kind, QWidget* parent, QRect rect, double def, double min, double max)
{
    // Any kind but "float" makes an integer box, whose arguments are cut to whole numbers, so 5.9
    // would become 5. A NaN may be passed for "float" alone, since converting it to int32_t is
    // undefined. The parent owns the result.
    if (kind == QLatin1String("float"))
        return new ViewSpinBoxFloat(parent, rect, float(def), float(min), float(max));
    return new ViewSpinBoxInt(parent, rect, int32_t(def), int32_t(min), int32_t(max));
}

double value_of(QWidget* box)
{
    // A double holds any int32_t and any float exactly, so rows can compare both kinds without
    // losing digits. The box must be one of these two classes, because the last cast is not
    // checked for null.
    if (auto* f = qobject_cast<ViewSpinBoxFloat*>(box))
        return f->get_value();
    return qobject_cast<ViewSpinBoxInt*>(box)->get_value();
}

bool set_value_of(QWidget* box, double value)
{
    // Returns the box's own verdict: false means that the value was refused and the old one kept.
    // For the integer box the fraction is cut off first.
    if (auto* f = qobject_cast<ViewSpinBoxFloat*>(box))
        return f->set_value(float(value));
    return qobject_cast<ViewSpinBoxInt*>(box)->set_value(int32_t(value));
}

// Finds the slot by name at run time, which suits two classes without a shared slot declaration.
// On failure QVERIFY leaves this helper and records the failure, but the calling test runs on.
void call(QWidget* box, const char* slot)
{
    QVERIFY(QMetaObject::invokeMethod(box, slot));
}

// Counts the change signal of each of a widget's own Qt properties.
struct NotifySpies
{
    explicit NotifySpies(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        // Starting at propertyOffset skips what QWidget and its bases declare, so the spies cover
        // the box class's own properties.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // QSignalSpy cannot be copied, so the map stores it through a unique_ptr; a container
            // that copies its values would not take it.
            spies[QString::fromLatin1(property.name())] = std::make_unique<QSignalSpy>(object, property.notifySignal());
        }
    }
    // An unknown name makes at() throw, so a property that some kinds lack has to be looked up in
    // the map first.
    int count(const QString& name) const { return int(spies.at(name)->size()); }
    // Reads the argument of the latest signal and needs at least one to have arrived, so compare
    // the count before calling it.
    double last(const QString& name) const { return spies.at(name)->constLast().at(0).toDouble(); }
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
};

// The entry, the arrows and the error picture lie inside the box, side by side, none below the
// size it needs, the arrows (and the picture) against the right edge.
void check_children_fit(QWidget* box)
{
    // QRect::right() is the last pixel inside, left + width - 1. Equality with inside.right()
    // therefore means that the part touches the edge with no gap.
    const QRect inside = box->rect();
    ViewTextEntry* entry = entry_of(box);
    const QRect up = arrow_of(box, true)->geometry();
    const QRect down = arrow_of(box, false)->geometry();
    QVERIFY(inside.contains(entry->geometry()));
    QVERIFY(inside.contains(up));
    QVERIFY(inside.contains(down));
    QVERIFY(entry->width() >= entry->minimumSizeHint().width());
    QVERIFY(entry->height() >= entry->minimumSizeHint().height());
    QVERIFY(up.left() > entry->geometry().right());
    QVERIFY(up.bottom() < down.top());
    QCOMPARE(up.size(), QSize(10, 7));
    int rightEdge = up.right();
    // Kinds without an error picture end with the arrows. With one, the picture stands to the
    // right of the arrows and takes their place against the edge.
    if (auto* picture = box->findChild<View_SimpleImage*>()) {
        QVERIFY(inside.contains(picture->geometry()));
        QVERIFY(picture->x() > up.right());
        rightEdge = picture->geometry().right();
    }
    QCOMPARE(rightEdge, inside.right());
}

}  // namespace

class TestSpinBoxes : public QObject
{
    Q_OBJECT

private:
    // Owns the window of the running test and, through it, the box. cleanup() destroys it after
    // each test, also after a failed one, so a box pointer must not be kept from one test to the
    // next.
    std::unique_ptr<QWidget> window;

    // The box is 120 by 25 pixels at (10, 10) in a shown window, which lets it take focus and
    // mouse events as in real use.
    QWidget* shown_box(const QString& kind, double def, double min, double max)
    {
        return show_in_window(window, [&](QWidget* parent) {
            return make_box(kind, parent, QRect(10, 10, 120, 25), def, min, max);
        });
    }

private slots:
    void cleanup() { window.reset(); }
    // Press animations of picture buttons outlive their buttons briefly; let them finish and go.
    void cleanupTestCase() { QTest::qWait(250); }

    void layout_is_fixed_at_construction_data()
    {
        add_kinds();
    }
    void layout_is_fixed_at_construction()
    {
        QFETCH(QString, kind);
        QWidget parent;
        QWidget* box = make_box(kind, &parent, QRect(3, 4, 81, 31), 0, 0, 10);
        QCOMPARE(box->geometry(), QRect(3, 4, 81, 31));
        // For a width of 81 the arrows take the last 10 pixels, from 71, and a gap of 5 leaves the
        // entry 66. Two arrows of 7 with 4 between them make 18; centred in a height of 31 they
        // start at 6 and 17.
        QCOMPARE(entry_of(box)->geometry(), QRect(0, 0, 66, 31));
        QCOMPARE(arrow_of(box, true)->geometry(), QRect(71, 6, 10, 7));
        QCOMPARE(arrow_of(box, false)->geometry(), QRect(71, 17, 10, 7));
        // A box made with its own rectangle keeps its children where they are when resized by
        // hand. The layout tests further down cover the case in which the children do follow.
        box->resize(200, 60);
        QCOMPARE(entry_of(box)->geometry(), QRect(0, 0, 66, 31));
        QCOMPARE(arrow_of(box, true)->geometry(), QRect(71, 6, 10, 7));
    }

    void arrow_states_follow_the_range_ends_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("downEnabled");
        QTest::addColumn<bool>("upEnabled");
        for (const char* kind : {"float", "int"}) {
            QTest::addRow("%s at max", kind) << kind << 10.0 << true << false;
            QTest::addRow("%s at min", kind) << kind << 0.0 << false << true;
            QTest::addRow("%s inside", kind) << kind << 4.0 << true << true;
        }
        // The up arrow looks at the value and not at the next step: 9.5 is below 10, so it stays
        // enabled although a step to 10.5 would be refused.
        QTest::newRow("float just below max") << "float" << 9.5 << true << true;
    }
    void arrow_states_follow_the_range_ends()
    {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(bool, downEnabled);
        QFETCH(bool, upEnabled);
        QWidget parent;
        QWidget* box = make_box(kind, &parent, QRect(0, 0, 120, 25), 5, 0, 10);
        QVERIFY(set_value_of(box, value));
        // enabled is the arrow's own member, separate from QWidget's enabled state. The box sets
        // it by the range; Qt's state is tested separately below.
        QCOMPARE(arrow_of(box, false)->enabled, downEnabled);
        QCOMPARE(arrow_of(box, true)->enabled, upEnabled);
        QCOMPARE(value_of(box), value);
    }

    void arrow_click_steps_and_signals_data()
    {
        add_kinds();
    }
    void arrow_click_steps_and_signals()
    {
        QFETCH(QString, kind);
        QWidget* box = shown_box(kind, 5, 0, 10);
        // The signal is named as a string because the two box classes each declare their own and
        // share no base that has it.
        QSignalSpy changed(box, SIGNAL(act_spinbox_value_changed()));
        QTest::mouseClick(arrow_of(box, true), Qt::LeftButton);
        QCOMPARE(value_of(box), 6.0);
        QCOMPARE(entry_of(box)->text(), QStringLiteral("6"));
        QTest::mouseClick(arrow_of(box, false), Qt::LeftButton);
        QTest::mouseClick(arrow_of(box, false), Qt::LeftButton);
        QCOMPARE(value_of(box), 4.0);
        // From 5 to 6, then 5, then 4: one signal per click.
        QCOMPARE(changed.size(), 3);
    }

    // A press steps the box exactly when the arrow reports it as a click, before anything else
    // that listens to the arrow hears of it.
    void arrow_press_steps_as_its_click_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<double>("value");
        QTest::newRow("float left") << "float" << int(Qt::LeftButton) << false << 6.0;
        QTest::newRow("int left") << "int" << int(Qt::LeftButton) << false << 6.0;
        QTest::newRow("int right") << "int" << int(Qt::RightButton) << false << 5.0;
        // With the arrow's signals blocked there is no click to hear, so the box must not step
        // either. This keeps the box from acting on the raw press and getting out of line with the
        // other listeners.
        QTest::newRow("int arrow's signals blocked") << "int" << int(Qt::LeftButton) << true << 5.0;
    }
    void arrow_press_steps_as_its_click()
    {
        QFETCH(QString, kind);
        QFETCH(int, button);
        QFETCH(bool, blocked);
        QFETCH(double, value);
        QWidget* box = shown_box(kind, 5, 0, 10);
        auto* arrow = arrow_of(box, true);
        QList<double> seenByClick;
        // Records what the box holds at the moment the click is heard. Finding 6 and not 5 shows
        // that the step was made before this listener ran.
        connect(arrow, &ViewBtnImage::ViewBtnImage_Clic, this, [&] { seenByClick << value_of(box); });
        QSignalSpy changed(box, SIGNAL(act_spinbox_value_changed()));
        arrow->blockSignals(blocked);
        QTest::mouseClick(arrow, Qt::MouseButton(button));
        QCOMPARE(value_of(box), value);
        QCOMPARE(changed.size(), value == 6.0 ? 1 : 0);
        QCOMPARE(seenByClick, button == Qt::LeftButton && !blocked ? QList<double>{6.0} : QList<double>{});
    }

    // The box takes a typed value before anything else that listens to the entry hears the edit end.
    void end_of_edit_reaches_the_box_first_data()
    {
        add_kinds();
    }
    void end_of_edit_reaches_the_box_first()
    {
        QFETCH(QString, kind);
        QWidget* box = shown_box(kind, 5, 0, 10);
        ViewTextEntry* entry = entry_of(box);
        QList<double> seen;
        // The entry announces the end of an edit through two signals, and a listener to either
        // must find 7 in the box already. Exactly two readings also show that Return, which takes
        // the focus away as well, does not end the edit twice.
        connect(entry, &ViewTextEntry::end_text_edit, this, [&] { seen << value_of(box); });
        connect(entry, &ViewTextEntry::ViewTextEntry_EndEdit, this, [&] { seen << value_of(box); });
        entry->set_focus();
        entry->selectAll();
        QTest::keyClicks(entry, "7");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(seen, (QList<double>{7.0, 7.0}));
    }

    void refused_step_still_signals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("message");
        // A step is refused as a whole and not clamped: 9.5 + 1 = 10.5 lies above 10, so the value
        // stays at 9.5 while the change signal is still sent. The texts are matched exactly,
        // unclosed bracket included.
        QTest::newRow("float 9.5 up") << "float" << 0.0 << 10.0 << 9.5
                                      << "ERREUR : ViewSpinBoxFloat : set_value : invalid value : 10.500000 (Min Value "
                                         ": 0.000000; Max Value : 10.000000";
        QTest::newRow("int at max") << "int" << 0.0 << 10.0 << 10.0
                                    << "ERREUR : ViewSpinBoxInt : set_value : invalid value : 11 (Min Value : 0 ; Max "
                                       "Value : 10";
        // One past the 32-bit limit is refused, not wrapped round to the minimum.
        QTest::newRow("int at INT32_MAX") << "int" << 2147483646.0 << 2147483647.0 << 2147483647.0
                                          << "ERREUR : ViewSpinBoxInt : set_value : invalid value : 2147483648 (Min "
                                             "Value : 2147483646 ; Max Value : 2147483647";
    }
    void refused_step_still_signals()
    {
        QFETCH(QString, kind);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, start);
        QFETCH(QString, message);
        // The minimum serves as the default, so construction is accepted in each row; the real
        // starting value is set afterwards and before the log is captured.
        QWidget* box = shown_box(kind, min, min, max);
        QVERIFY(set_value_of(box, start));
        QSignalSpy changed(box, SIGNAL(act_spinbox_value_changed()));
        LogCapture log;
        if (arrow_of(box, true)->enabled)
            QTest::mouseClick(arrow_of(box, true), Qt::LeftButton);
        else
            call(box, "act_btn_up");  // a disabled arrow ignores presses; the slot is still public
        QCOMPARE(log.lines, QStringList{message});
        QCOMPARE(value_of(box), start);
        QCOMPARE(changed.size(), 1);
    }

    void typed_text_sets_clamped_value_or_default_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("min");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("shown");
        for (const char* kind : {"float", "int"}) {
            // 12 can be typed into the integer box because QIntValidator takes a number with no
            // more digits than the maximum as unfinished, not as wrong. It is then clamped to 10
            // when the edit ends.
            QTest::addRow("%s above max", kind) << kind << 0.0 << "12" << 10.0 << "10";
            QTest::addRow("%s below min", kind) << kind << 2.0 << "1" << 2.0 << "2";
            QTest::addRow("%s inside", kind) << kind << 0.0 << "7" << 7.0 << "7";
            // Empty text has no number to clamp, so the box goes back to its default, 5.
            QTest::addRow("%s empty", kind) << kind << 0.0 << "" << 5.0 << "5";
        }
        QTest::newRow("float fraction") << "float" << 0.0 << "3.25" << 3.25 << "3.25";
        // The validator drops the minus sign as it is typed, so the 3 that follows stands alone.
        QTest::newRow("float sign refused") << "float" << 0.0 << "-3" << 3.0 << "3";
        QTest::newRow("int letters refused") << "int" << 0.0 << "x8" << 8.0 << "8";
    }
    void typed_text_sets_clamped_value_or_default()
    {
        QFETCH(QString, kind);
        QFETCH(double, min);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        QFETCH(QString, shown);
        QWidget* box = shown_box(kind, 5, min, 10);
        ViewTextEntry* entry = entry_of(box);
        QSignalSpy changed(box, SIGNAL(act_spinbox_value_changed()));
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(entry->hasFocus());
        entry->selectAll();
        // Needed for the empty row, where no key follows that would overwrite the selection.
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(value_of(box), expected);
        QCOMPARE(entry->text(), shown);
        QVERIFY(!entry->hasFocus());
        // One signal per finished edit, although Return both confirms the text and takes the focus
        // away.
        QCOMPARE(changed.size(), 1);
    }

    void float_end_of_edit_logs_and_reads_a_decimal_comma()
    {
        QWidget parent;
        ViewSpinBoxFloat box(&parent, QRect(0, 0, 120, 25), 1, 0, 10);
        box.findChild<ViewTextEntry*>()->setText(QStringLiteral("2,5"));  // code may set what typing cannot
        LogCapture log;
        box.entry_end_edit();
        // The first line marks the end of the edit, the second shows the text before and after the
        // comma became a point. An added or reworded log line in this path breaks the comparison.
        QCOMPARE(log.lines, (QStringList{"entry_end_edit", "str_to_float :  \"2,5\" ; \"2.5\""}));
        QCOMPARE(box.get_value(), 2.5f);
    }

    void int_end_of_edit_with_unreadable_text_gives_default()
    {
        QWidget* box = shown_box("int", 2, -5, 5);
        ViewTextEntry* entry = entry_of(box);
        // -4 differs from the default 2 and is no limit of the range, so neither keeping the old
        // value nor clamping could pass for the expected result.
        QVERIFY(set_value_of(box, -4));
        entry->set_focus();
        entry->selectAll();
        // A lone minus sign may be typed because it can begin a valid number, but it cannot be
        // read as one. The box then takes its default without a log message.
        QTest::keyClicks(entry, "-");
        QCOMPARE(entry->text(), QStringLiteral("-"));
        LogCapture log;
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(value_of(box), 2.0);
        QVERIFY(log.lines.isEmpty());
    }

    void float_boxes_share_one_validator()
    {
        QWidget parent;
        auto* first = new ViewSpinBoxFloat(&parent, QRect(0, 0, 120, 25), 1, 0, 10);
        ViewSpinBoxFloat second(&parent, QRect(0, 30, 120, 25), 1, 0, 10);
        // Comparing the pointers shows that both entries use the same object, so no single box may
        // own it or change it for itself.
        const QValidator* shared = first->findChild<ViewTextEntry*>()->validator();
        QVERIFY(qobject_cast<const QRegularExpressionValidator*>(shared));
        QCOMPARE(second.findChild<ViewTextEntry*>()->validator(), shared);
        delete first;  // the shared validator stays for the others
        // Typing goes through the validator, so a dangling one would be used here. The letter is
        // refused and the text stays at "1".
        QTest::keyClicks(second.findChild<ViewTextEntry*>(), "x");
        QCOMPARE(second.findChild<ViewTextEntry*>()->text(), QStringLiteral("1"));
    }

    void int_validator_follows_the_range()
    {
        QWidget parent;
        ViewSpinBoxInt box(&parent, QRect(0, 0, 120, 25), 0, 0, 10);
        auto* validator = qobject_cast<const QIntValidator*>(box.findChild<ViewTextEntry*>()->validator());
        QVERIFY(validator);
        // Unlike the shared validator of the float boxes, this one holds the range of a single box
        // and belongs to that box.
        QCOMPARE(validator->parent(), &box);
        // The arguments are the default, the minimum and the maximum. A new range has to update
        // the existing validator in place, since the entry keeps pointing at it.
        box.set_all_values(1, -3, 7);
        QCOMPARE(box.findChild<ViewTextEntry*>()->validator(), validator);
        QCOMPARE(validator->bottom(), -3);
        QCOMPARE(validator->top(), 7);
    }

    void rejected_values_are_not_stored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("def");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("rangeStored");
        // These messages print the numbers cut to whole ones, so 5.9 shows as 5, and in the next
        // row 20.7 shows as 20 and -2.5 as -2.
        QTest::newRow("float min above max")
            << "float" << 3.0 << 5.9 << 1.0
            << "ERREUR : ViewSpinBoxFloat : set all values : Min Value (5) doit etre inferieure ou egale a maxvalue (1)"
            << false;
        QTest::newRow("float default outside")
            << "float" << 20.7 << -2.5 << 10.0
            << "ERREUR : ViewSpinBoxFloat : set all values : Default valeu invalide (20) (Min Val : -2 : MaxVal : 10)"
            << true;
        QTest::newRow("int min above max")
            << "int" << 3.0 << 5.0 << 1.0
            << "ERREUR : ViewSpinBoxInt : set all values : Min Value (5) doit etre inferieure ou egale a maxvalue (1)"
            << false;
        QTest::newRow("int default outside")
            << "int" << -20.0 << -2.0 << 10.0
            << "ERREUR : ViewSpinBoxInt : set all values : Default valeu invalide (-20) (Min Val : -2 : MaxVal : 10)"
            << true;
        // NaN compares false with any number, so the check has to be one that NaN fails. Asking
        // whether the minimum is above the maximum would let it through.
        QTest::newRow("float NaN bound") << "float" << 0.0 << qQNaN() << 1.0
                                         << "ERREUR : ViewSpinBoxFloat : set all values : Min Value (0) doit etre "
                                            "inferieure ou egale a maxvalue (1)"
                                         << false;
    }
    void rejected_values_are_not_stored()
    {
        QFETCH(QString, kind);
        QFETCH(double, def);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, message);
        QFETCH(bool, rangeStored);
        QWidget parent;
        LogCapture log;
        QWidget* box = make_box(kind, &parent, QRect(0, 0, 120, 25), def, min, max);
        QCOMPARE(log.lines, (QStringList{message, "Invalid default value"}));
        // A box whose values were refused is left at 0 with an empty entry and both arrows
        // enabled, as no value has been accepted that would set them.
        QCOMPARE(value_of(box), 0.0);
        QCOMPARE(entry_of(box)->text(), QString());
        QVERIFY(arrow_of(box, true)->enabled);
        QVERIFY(arrow_of(box, false)->enabled);
        if (kind == QLatin1String("int"))
            QVERIFY(!entry_of(box)->validator());
        // Before any accepted range the box holds 0 to 1; a rejected default still stores the range.
        QCOMPARE(set_value_of(box, 9), rangeStored);
    }

    void failed_default_reset_is_logged()
    {
        QWidget parent;
        ViewSpinBoxInt box(&parent, QRect(0, 0, 120, 25), 20, 5, 10);
        // The range 5 to 10 was stored although the default 20 was refused, so 7 is accepted while
        // the default still is 0.
        QVERIFY(box.set_value(7));
        LogCapture log;
        // The default 0 lies below the minimum 5. set_value refuses it and logs first, then the
        // reset adds its own message and returns false; the value 7 is kept.
        QVERIFY(!box.set_to_default_value());
        QCOMPARE(log.lines, (QStringList{"ERREUR : ViewSpinBoxInt : set_value : invalid value : 0 (Min Value : 5 ; Max Value : 10",
                                         "ERREUR : ViewSpinBoxInt : set_to_default_value : Erreur setting default value (0)"}));
        QCOMPARE(box.get_value(), 7);
    }

    void alt_press_on_entry_resets_without_signal_data()
    {
        add_kinds();
    }
    void alt_press_on_entry_resets_without_signal()
    {
        QFETCH(QString, kind);
        QWidget* box = shown_box(kind, 2, 0, 10);
        ViewTextEntry* entry = entry_of(box);
        QVERIFY(set_value_of(box, 7));
        QSignalSpy changed(box, SIGNAL(act_spinbox_value_changed()));
        // The reset happens on the press itself, before the release, and as a toolkit action it
        // does not signal.
        QTest::mousePress(entry, Qt::LeftButton, Qt::AltModifier, QPoint(20, 10));
        QCOMPARE(value_of(box), 2.0);
        QCOMPARE(entry->text(), QStringLiteral("2"));
        QCOMPARE(changed.size(), 0);
        QTest::mouseRelease(entry, Qt::LeftButton, Qt::AltModifier, QPoint(20, 10));
        // Losing the focus ends the edit, and that sends the change signal even though the value
        // is still the 2 set by the reset.
        entry->clearFocus();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(value_of(box), 2.0);
    }

    void plain_press_on_entry_keeps_value()
    {
        QWidget* box = shown_box("int", 2, 0, 10);
        QVERIFY(set_value_of(box, 7));
        // The entry has its own handling for Alt, so a press without it must do no more than give
        // the focus.
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QCOMPARE(value_of(box), 7.0);
        QVERIFY(entry_of(box)->hasFocus());
    }

    void press_on_the_box_inside_entry_rect_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("alt");
        for (const char* kind : {"float", "int"}) {
            QTest::addRow("%s alt", kind) << kind << true;
            QTest::addRow("%s plain", kind) << kind << false;
        }
    }
    void press_on_the_box_inside_entry_rect()
    {
        QFETCH(QString, kind);
        QFETCH(bool, alt);
        QWidget* box = shown_box(kind, 2, 0, 10);
        QVERIFY(set_value_of(box, 7));
        QSignalSpy changed(box, SIGNAL(act_spinbox_value_changed()));
        // The entry covers its rectangle, so the press is sent to the spin box itself.
        QTest::mousePress(box, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, QPoint(5, 5));
        // The box passes the press on by its position: with Alt it resets to 2 and leaves the
        // focus alone, without Alt it focuses the entry and selects its text. Neither sends the
        // change signal.
        QCOMPARE(value_of(box), alt ? 2.0 : 7.0);
        QCOMPARE(entry_of(box)->hasFocus(), !alt);
        QCOMPARE(entry_of(box)->selectedText(), alt ? QString() : QStringLiteral("7"));
        QCOMPARE(changed.size(), 0);
    }

    void press_on_the_box_outside_entry_does_nothing()
    {
        QWidget* box = shown_box("float", 2, 0, 10);
        QVERIFY(set_value_of(box, 7));
        // For a width of 120 the entry ends before x = 105 and the arrows start at 110, so 108
        // falls in the gap, where even Alt must not reset.
        QTest::mousePress(box, Qt::LeftButton, Qt::AltModifier, QPoint(box->width() - 12, 3));  // gap before the arrows
        QCOMPARE(value_of(box), 7.0);
        QVERIFY(!entry_of(box)->hasFocus());
    }

    void display_format_and_blank_display()
    {
        QWidget parent;
        ViewSpinBoxFloat box(&parent, QRect(0, 0, 120, 25), 0, 0, 2e6f);
        QVERIFY(box.set_value(1.2e6f));
        QCOMPARE(box.findChild<ViewTextEntry*>()->text(), QStringLiteral("1.2e+06"));
        // 1234567 is below 2 to the power of 24, so a float holds it exactly, and the step down
        // later gives precisely 1234566. The entry shows six significant digits, so its text
        // cannot serve as the source of the value.
        QVERIFY(box.set_value(1234567));
        QCOMPARE(box.findChild<ViewTextEntry*>()->text(), QStringLiteral("1.23457e+06"));
        box.set_blank_display(true);
        QCOMPARE(box.findChild<ViewTextEntry*>()->text(), QString());
        // Stepping works on the stored value and not on the text, which is blank here and has to
        // stay blank. Ending the blank display writes the text again from the value.
        box.act_btn_down();
        QCOMPARE(box.get_value(), 1234566.0f);
        QCOMPARE(box.findChild<ViewTextEntry*>()->text(), QString());
        box.set_blank_display(false);
        QCOMPARE(box.findChild<ViewTextEntry*>()->text(), QStringLiteral("1.23457e+06"));
    }

    // What the four spin boxes share as Qt widgets.

    // A form writes its properties in its own order; the box ends as the form says, without a word
    // in the log, whichever order it took and whatever range it started from.
    void form_properties_in_any_order_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("order");
        // The rows cover a value written before, between and after the limits, and a default
        // written first. Each order runs for four kinds, which makes 20 rows.
        const QList<QStringList> orders{{"minimum", "maximum", "defaultValue", "value"},
                                        {"value", "minimum", "maximum", "defaultValue"},
                                        {"value", "defaultValue", "maximum", "minimum"},
                                        {"maximum", "value", "minimum", "defaultValue"},
                                        {"defaultValue", "minimum", "value", "maximum"}};
        for (const char* kind : {"float", "int", "float eval", "int eval"})
            for (const QStringList& order : orders)
                QTest::addRow("%s: %s", kind, qPrintable(order.join(' '))) << kind << order;
    }
    void form_properties_in_any_order()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, order);
        // Outside the range a box starts with, on both sides.
        const QMap<QString, double> form{{"minimum", -50}, {"maximum", 500}, {"defaultValue", 10}, {"value", 300}};
        QWidget parent;
        // Made with its parent alone, the box starts with 0 to 100. If 300 comes first it is held,
        // and it moves in once the maximum of 500 arrives. If the default comes after that, it
        // must not push the value to 10.
        QWidget* box = make_spin_box(kind, &parent);
        LogCapture log;
        for (const QString& name : order)
            QVERIFY(box->setProperty(qPrintable(name), form[name]));
        for (auto it = form.begin(); it != form.end(); ++it)
            QCOMPARE(box->property(qPrintable(it.key())).toDouble(), it.value());
        QCOMPARE(entry_of(box)->text(), QStringLiteral("300"));
        QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(' ')));
    }

    // The value a form wrote comes back after each range write that holds it, until the value
    // moves another way; from then on a new range puts back the default, as set_all_values does.
    void written_value_kept_until_it_moves_data()
    {
        add_all_kinds();
    }
    void written_value_kept_until_it_moves()
    {
        QFETCH(QString, kind);
        QWidget parent;
        QWidget* box = make_spin_box(kind, &parent, QRect(0, 0, 170, 25), 5, 0, 10);
        LogCapture log;
        box->setProperty("value", 8);
        // A new range puts the default 5 back first; the written 8 is restored because it still
        // fits.
        box->setProperty("maximum", 20);
        QCOMPARE(box->property("value").toInt(), 8);
        box->setProperty("value", 50);  // not yet in the range: held
        // While 50 is held, the property goes on reading the value in effect. The sliders differ
        // here: their value property reads back the number that was asked for.
        QCOMPARE(box->property("value").toInt(), 8);
        box->setProperty("maximum", 60);
        QCOMPARE(box->property("value").toInt(), 50);
        QVERIFY(log.lines.isEmpty());
        // The step to 49 counts as the user's own move and ends the claim of the written 50, so
        // the next range write leads to the default, 5.
        call(box, "act_btn_down");
        QCOMPARE(box->property("value").toInt(), 49);
        box->setProperty("maximum", 70);
        QCOMPARE(box->property("value").toInt(), 5);
        // A call from the owning program ends the claim as well: the 30 fits the range and is
        // still replaced by the default.
        QVERIFY(toolkit_set_value(box, 30));
        box->setProperty("minimum", 1);
        QCOMPARE(box->property("value").toInt(), 5);
    }

    // Each Qt setter signals once per change it makes, never for the same value again; the user
    // moving the value signals it too.
    void qt_setters_signal_once_per_change_data()
    {
        add_all_kinds();
    }
    void qt_setters_signal_once_per_change()
    {
        QFETCH(QString, kind);
        QWidget parent;
        QWidget* box = make_spin_box(kind, &parent, QRect(0, 0, 170, 25), 5, 0, 10);
        NotifySpies spies(box);
        QSignalSpy own(box, own_signal_of(box));
        // The first round makes the changes and the second writes the same numbers again, which
        // must add nothing to any count.
        for (int twice = 0; twice < 2; ++twice) {
            box->setProperty("minimum", -5);
            box->setProperty("maximum", 20);
            box->setProperty("defaultValue", 7);  // the value follows the default
            box->setProperty("value", 9);
        }
        QCOMPARE(spies.count("minimum"), 1);
        QCOMPARE(spies.last("minimum"), -5.0);
        QCOMPARE(spies.count("maximum"), 1);
        QCOMPARE(spies.last("maximum"), 20.0);
        QCOMPARE(spies.count("defaultValue"), 1);
        QCOMPARE(spies.last("defaultValue"), 7.0);
        // Two changes in the first round: from 5 to 7 as the value follows the default, then to 9
        // as written.
        QCOMPARE(spies.count("value"), 2);
        QCOMPARE(spies.last("value"), 9.0);
        // Property writes stay out of the box's own change signal, which is left to the user's
        // moves; the arrow step below is the first to send it.
        QCOMPARE(own.size(), 0);
        call(box, "act_btn_up");
        QCOMPARE(spies.count("value"), 3);
        QCOMPARE(spies.last("value"), 10.0);
        QCOMPARE(own.size(), 1);
        // A minimum above the default is held: it is what minimum reads, so it is signalled.
        box->setProperty("minimum", 15);
        QCOMPARE(spies.count("minimum"), 2);
        QCOMPARE(spies.last("minimum"), 15.0);
        // The held minimum of 15 does not touch the value yet, so it stays at 10 and its count
        // does not grow.
        QCOMPARE(spies.count("value"), 3);
        // Not every kind has a sender tag. Where there is one, the box's own signal carries it as
        // its first argument.
        if (spies.spies.count("senderTag")) {
            box->setProperty("senderTag", 4u);
            box->setProperty("senderTag", 4u);
            QCOMPARE(spies.count("senderTag"), 1);
            call(box, "act_btn_up");
            QCOMPARE(own.constLast().at(0).toUInt(), 4u);
        }
    }

    // Made with its parent alone, as uic and layouts make it: a range that holds the default, and
    // a layout gives it a size where nothing is cut or squashed, at its hint and larger.
    void parent_alone_in_a_layout_data()
    {
        add_all_kinds();
    }
    void parent_alone_in_a_layout()
    {
        QFETCH(QString, kind);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        QWidget* box = make_spin_box(kind, &window);
        QCOMPARE(box->property("minimum").toInt(), 0);
        QCOMPARE(box->property("maximum").toInt(), 100);
        QCOMPARE(box->property("defaultValue").toInt(), 0);
        QVERIFY(toolkit_set_value(box, 5));
        layout->addWidget(box);
        // The stretch takes the spare width, so the box gets its size hint and not the whole row.
        layout->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->size(), box->sizeHint());
        check_children_fit(box);
        box->setFixedSize(box->sizeHint() + QSize(90, 12));
        // Applies the new size at once; otherwise the children would be checked before the layout
        // had handled its posted request.
        layout->activate();
        check_children_fit(box);
        QCOMPARE(entry_of(box)->text(), QStringLiteral("5"));
        // Placed by hand, as uic places a form's widgets outside layouts.
        QWidget* placed = make_spin_box(kind, &window);
        // The box was made without a rectangle of its own, so its children follow even a plain
        // setGeometry.
        placed->setGeometry(0, 40, 160, 30);
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        placed->show();
        check_children_fit(placed);
    }

    // A box made with its own geometry looks the same when a layout places it at its hint; made
    // larger by a layout, its children follow.
    void own_geometry_in_a_layout_data()
    {
        add_all_kinds();
    }
    void own_geometry_in_a_layout()
    {
        QFETCH(QString, kind);
        const QRect rect(0, 0, kind.endsWith(QLatin1String("eval")) ? 150 : 120, 25);
        QWidget alone;
        QWidget* reference = make_spin_box(kind, &alone, rect, 5, 0, 10);
        alone.resize(300, 60);
        alone.show();
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        // Margins would shrink the space left for the box and move it. At zero, the window can
        // take the box's own size and the pictures can be compared.
        layout->setContentsMargins(0, 0, 0, 0);
        QWidget* box = make_spin_box(kind, &window, rect, 5, 0, 10);
        layout->addWidget(box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&alone));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->size(), rect.size());
        // A focused entry may show a cursor or a selection, and just one of the two boxes could
        // have it, so both lose the focus before the pictures are compared.
        entry_of(box)->clearFocus();
        entry_of(reference)->clearFocus();
        QCOMPARE(box->grab().toImage(), reference->grab().toImage());
        box->setFixedSize(220, 30);
        layout->activate();
        check_children_fit(box);
    }

    // Qt's disabled state, set on the box or on a parent, stops every use and leaves the arrows'
    // own states to come back with it.
    void qt_disabled_box_takes_no_input_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughParent");
        for (const char* kind : {"float", "int", "float eval", "int eval"}) {
            QTest::addRow("%s", kind) << kind << false;
            QTest::addRow("%s through its parent", kind) << kind << true;
        }
    }
    void qt_disabled_box_takes_no_input()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughParent);
        QWidget* box = show_in_window(window, [&](QWidget* parent) {
            // A holder between window and box gives the parent rows something to disable without
            // disabling the window itself.
            auto* holder = new QWidget(parent);
            holder->setGeometry(0, 0, 300, 100);
            return make_spin_box(kind, holder, QRect(10, 10, 170, 25), 5, 0, 10);
        });
        (throughParent ? box->parentWidget() : box)->setEnabled(false);
        QSignalSpy own(box, own_signal_of(box));
        NotifySpies spies(box);
        QTest::mouseClick(arrow_of(box, true), Qt::LeftButton);
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!entry_of(box)->hasFocus());
        QTest::keyClicks(entry_of(box), "8");
        QTest::keyClick(entry_of(box), Qt::Key_Up);
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::AltModifier, QPoint(10, 10));
        // The first Alt click could not have shown a reset, as the value was already the default,
        // 5. With the value at 10, the second one can.
        QVERIFY(toolkit_set_value(box, 10));  // the owner's calls still work
        QTest::mouseClick(entry_of(box), Qt::LeftButton, Qt::AltModifier, QPoint(10, 10));
        QCOMPARE(box->property("value").toInt(), 10);
        QCOMPARE(entry_of(box)->text(), QStringLiteral("10"));
        QCOMPARE(own.size(), 0);
        // The call that set 10 does not signal, so any count here would come from input that got
        // through.
        QCOMPARE(spies.count("value"), 0);
        (throughParent ? box->parentWidget() : box)->setEnabled(true);
        // The value was changed while the box was disabled, so the arrows' own states must match
        // 10 and not the 5 from before.
        QVERIFY(!arrow_of(box, true)->enabled);  // at the maximum
        QVERIFY(arrow_of(box, false)->enabled);
        QTest::mouseClick(arrow_of(box, false), Qt::LeftButton);
        QCOMPARE(box->property("value").toInt(), 9);
        QCOMPARE(own.size(), 1);
    }

    // Deleting a spin box that is its own window ends the edit in its entry from within ~QWidget;
    // the box's own slots must not hear of it by then (the sanitizer build catches the call).
    // The first frame of a window shows every part of its spin boxes as a full repaint draws them:
    // at a range end (a dimmed arrow), and after changes made while the box was hidden.
    void first_frame_shows_every_part_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("changedWhileHidden");
        for (const char* kind : {"float", "int", "float eval", "int eval"}) {
            QTest::addRow("%s inside", kind) << kind << 5.0 << false;
            QTest::addRow("%s at max", kind) << kind << 10.0 << false;
            QTest::addRow("%s changed while hidden", kind) << kind << 0.0 << true;
        }
    }
    void first_frame_shows_every_part()
    {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(bool, changedWhileHidden);
        QWidget frame;
        frame.resize(200, 120);
        QList<QWidget*> boxes;
        for (int row = 0; row < 3; ++row)
            boxes << make_spin_box(kind, &frame, QRect(10, 10 + row * 35, 150, 26), 5, 0, 10);
        for (QWidget* box : boxes)
            QVERIFY(toolkit_set_value(box, int(value)));
        if (changedWhileHidden) {
            frame.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
            boxes[1]->hide();
            // Lets the hiding take effect before the value changes, so that the changes happen
            // with nothing on the screen to repaint.
            QCoreApplication::processEvents();
            // Going to 10 and back to 0 switches both arrows twice and ends where it began. An
            // arrow left with a stale picture or half-way through an animation would show up in
            // the comparison.
            QVERIFY(toolkit_set_value(boxes[1], 10));
            QVERIFY(toolkit_set_value(boxes[1], 0));
            boxes[1]->show();
        } else {
            frame.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
        }
        // What the window holds once its frames are done, against what the spin boxes draw.
        const auto shown = [&] {
            // Reads the pixels of the window from the screen, while grab() below makes the widgets
            // draw themselves afresh. Both go to RGB32, so a difference in image format or alpha
            // does not count.
            return frame.screen()->grabWindow(frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto drawn = [&] { return frame.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        // Retries, because the frames reach the screen some time after the window is exposed.
        QTRY_VERIFY(shown() == drawn());
    }

    // The arrows carry their names in the installed language, also after it changes.
    void arrow_names_follow_the_language_data()
    {
        add_all_kinds();
    }
    void arrow_names_follow_the_language()
    {
        QFETCH(QString, kind);
        QWidget parent;
        QWidget* box = make_spin_box(kind, &parent, QRect(0, 0, 150, 26), 5, 0, 10);
        QCOMPARE(arrow_of(box, true)->accessibleName(), QStringLiteral("Up"));
        QCOMPARE(arrow_of(box, false)->accessibleName(), QStringLiteral("Down"));
        // Restores English on every way out: a failed comparison returns from the test at once,
        // and the installed language would otherwise carry over to later rows and tests.
        const auto englishAgain = qScopeGuard([] { ToolkitTranslations::install(QLocale(QLocale::English)); });
        QVERIFY(ToolkitTranslations::install(QLocale(QLocale::French, QLocale::France)));
        // The widgets learn of the new language through events, so this waits with the event loop
        // running. Once the up arrow has its new name, the down arrow is compared directly.
        QTRY_COMPARE(arrow_of(box, true)->accessibleName(), QStringLiteral("Augmenter"));
        QCOMPARE(arrow_of(box, false)->accessibleName(), QStringLiteral("Diminuer"));
        QWidget* later = make_spin_box(kind, &parent, QRect(0, 30, 150, 26), 5, 0, 10);
        // A box made after the change has its translated names from construction on, with no
        // language event to wait for.
        QCOMPARE(arrow_of(later, true)->accessibleName(), QStringLiteral("Augmenter"));
        ToolkitTranslations::install(QLocale(QLocale::English));
        QTRY_COMPARE(arrow_of(box, false)->accessibleName(), QStringLiteral("Down"));
        QCOMPARE(arrow_of(later, true)->accessibleName(), QStringLiteral("Up"));
    }

    void deleting_a_window_box_with_an_open_edit_data()
    {
        add_all_kinds();
    }
    void deleting_a_window_box_with_an_open_edit()
    {
        QFETCH(QString, kind);
        auto* box = make_spin_box(kind, nullptr, QRect(100, 100, 170, 25), 5, 0, 10);
        box->show();
        box->activateWindow();
        // An edit can be open in the entry only if the window is active and the entry has real
        // focus, so both are ensured before typing.
        QVERIFY(QTest::qWaitForWindowActive(box));
        ViewTextEntry* entry = entry_of(box);
        entry->set_focus();
        QVERIFY(entry->hasFocus());
        QTest::keyClicks(entry, "7");
        QSignalSpy own(box, own_signal_of(box));
        const QMetaObject* meta = box->metaObject();
        // The notifier is looked up by property name because the four kinds declare it in their
        // own classes.
        QSignalSpy value(box, meta->property(meta->indexOfProperty("value")).notifySignal());
        QSignalSpy ended(entry, &ViewTextEntry::end_text_edit);
        // The spies keep their counts after the objects they watched are gone, so they can still
        // be read below.
        delete box;
        // The entry still ended its edit: the fault needs that path taken.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(own.size(), 0);
        QCOMPARE(value.size(), 0);
    }

    // A slot of the box's own change deletes the box as its entry ends an edit: the entry, gone with
    // it, stops there.
    void box_deleted_as_its_edit_ends_data()
    {
        add_all_kinds();
    }
    void box_deleted_as_its_edit_ends()
    {
        QFETCH(QString, kind);
        QWidget window;
        window.resize(200, 40);
        doomed = make_spin_box(kind, &window, QRect(0, 0, 170, 25), 5, 0, 10);
        auto* elsewhere = new QLineEdit(&window);
        elsewhere->setGeometry(0, 30, 100, 10);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A QPointer turns null when its object is destroyed, which lets the test ask about the
        // entry after the box is deleted.
        const QPointer<ViewTextEntry> entry(entry_of(doomed));
        entry->set_focus();
        QVERIFY(entry->hasFocus());
        entry->selectAll();
        QTest::keyClicks(entry, "7");
        // String-based because the change signals differ in their arguments between kinds; a slot
        // without parameters fits them all.
        QVERIFY(connect(doomed, own_signal_of(doomed), this, SLOT(delete_doomed())));
        // Moving the focus ends the edit. The box takes the 7 and signals, and the slot deletes it
        // while the entry's handler is still on the call stack.
        elsewhere->setFocus();
        QVERIFY(!doomed);
        QVERIFY(entry.isNull());
    }

public slots:
    // Declared as a public slot because Qt Test runs private slots as tests, and this one is a
    // helper.
    void delete_doomed()
    {
        delete doomed;
        // Clearing the pointer is how the test knows that the slot ran; deleting the box also
        // takes it out of its parent, so the window does not delete it again.
        doomed = nullptr;
    }

private:
    // Set anew by each row before use. The window owns the box until delete_doomed() destroys it.
    QWidget* doomed = nullptr;
};

QTEST_MAIN(TestSpinBoxes)
#include "tst_SpinBoxes.moc"
