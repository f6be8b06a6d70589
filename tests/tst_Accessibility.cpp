#include "CustomItem.h"
#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "DesktopLauncherSpy.h"
#include "LayoutsPage.h"
#include "ToolkitAccessible_p.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBtnImage.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnText.h"
#include "ViewCheckbox.h"
#include "ViewClosableParams.h"
#include "ViewCombobox.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewFileLink.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewListLabel.h"
#include "ViewParamsColor.h"
#include "ViewProgress.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTab.h"
#include "ViewTabAndContent.h"
#include "ViewTabBtn.h"
#include "ViewTaskProgressBar.h"
#include "ViewTextEntry.h"
#include "ViewVolumeControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFormLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// One widget under test and a count of the reactions a click on it has (signals, or what the
// owner would see).
struct Subject
{
    QWidget* widget = nullptr;
    // Left empty for widgets that have no click to count; interfaces() tests for that before
    // calling it.
    std::function<int()> reactions;
};

using Build = Subject (*)(QWidget* parent);

// Starts counting a signal at the moment of the call, so whatever the setup emitted earlier is not
// included.
template <class Sender, class Signal>
std::function<int()> count_of(Sender* sender, Signal signal)
{
    // QSignalSpy cannot be copied but a std::function must be copyable, hence the shared pointer.
    // The spy lives as long as the returned function or a copy of it.
    auto spy = std::make_shared<QSignalSpy>(sender, signal);
    return [spy] { return int(spy->count()); };
}

// The states the toolkit sets, by name, so that a table row can list them.
QStringList state_names(QAccessible::State s)
{
    QStringList names;
    // The order here is the order of the names returned, and the lists are compared in order: a
    // row must say "checkable", "checked" and not the reverse.
    const QList<QPair<bool, const char*>> flags = {
        {bool(s.disabled), "disabled"},     {bool(s.selectable), "selectable"}, {bool(s.selected), "selected"},
        {bool(s.checkable), "checkable"},   {bool(s.checked), "checked"},       {bool(s.expandable), "expandable"},
        {bool(s.expanded), "expanded"},     {bool(s.collapsed), "collapsed"},   {bool(s.linked), "linked"},
        {bool(s.hasPopup), "hasPopup"},     {bool(s.checkStateMixed), "mixed"},
    };
    for (const auto& flag : flags)
        if (flag.first)
            names << QString::fromLatin1(flag.second);
    return names;
}

// Qt caches the interface and owns it, so callers must not delete it.
QAccessibleInterface* interface_of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Builds the group for two table rows, one examining its triangle and one the group itself. Both
// expect it to start collapsed.
ViewClosableParams* make_group(QWidget* parent)
{
    auto* group = new ViewClosableParams(parent, QRect(0, 0, 400, 32), "Video");
    group->setGeometry(0, 0, 400, 32);
    group->update_layout();
    return group;
}

// What assistive tools were told, while an instance lives: each event's type and the object it is about.
class EventLog
{
public:
    struct Entry
    {
        QAccessible::Event type;
        QObject* object;
        QAccessible::State changed;
    };

    EventLog()
    {
        current = this;
        ToolkitAccessible::listen_for_tests(&record);
    }
    ~EventLog()
    {
        ToolkitAccessible::listen_for_tests(nullptr);
        current = nullptr;
    }

    int count(QAccessible::Event type, const QObject* object) const
    {
        return int(std::count_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.type == type && e.object == object; }));
    }

    QList<Entry> entries;

private:
    static void record(QAccessibleEvent* event)
    {
        if (!current)
            return;
        QAccessible::State changed;
        if (event->type() == QAccessible::StateChanged)
            changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        current->entries.append({event->type(), event->object(), changed});
    }

    static inline EventLog* current = nullptr;
};

// A field and the label that should name it, in a window.
struct Labelled
{
    QWidget* field = nullptr;
    QLabel* label = nullptr;
};

using Place = Labelled (*)(QWidget* window);

}  // namespace

Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(QAccessible::Event)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void interfaces_data();
    void interfaces();
    void slider_values_data();
    void slider_values();
    void spin_box_values_data();
    void spin_box_values();
    void progress_value();
    void overlay_menu_and_its_rows();
    void owner_names_win();
    void elided_label_shows_its_whole_text_as_tooltip();
    void names_from_labels_data();
    void names_from_labels();
    void spin_box_parts_carry_its_name();
    void designer_form_fields_named_by_their_rows();
    void changes_are_announced_data();
    void changes_are_announced();
};

// Each lambda captures nothing, so it converts to the plain function pointer Build. It runs later,
// inside interfaces(), where the parent window exists.
void TestAccessibility::interfaces_data()
{
    QTest::addColumn<Build>("build");
    // Roles are stored as int and cast on both sides, so that the enum needs no column type of its
    // own.
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QString>("action");  // empty: no click action offered
    QTest::addColumn<QStringList>("statesAfter");

    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();

    QTest::newRow("text button")
        << Build([](QWidget* p) {
               auto* b = new ViewBtnText(p, QRect(0, 0, 80, 25), "Apply");
               return Subject{b, count_of(b, &ViewBtnText::ViewBtnText_Clic)};
           })
        << int(QAccessible::Button) << "Apply" << "" << QStringList() << press << QStringList();
    QTest::newRow("disabled text button")
        << Build([](QWidget* p) {
               auto* b = new ViewBtnText(p, QRect(0, 0, 80, 25), "Apply");
               // The row expects no action but still supplies a counter, so interfaces() also
               // performs a press and checks that nothing is emitted.
               b->disable();
               return Subject{b, count_of(b, &ViewBtnText::ViewBtnText_Clic)};
           })
        << int(QAccessible::Button) << "Apply" << "" << QStringList{"disabled"} << "" << QStringList{"disabled"};
    QTest::newRow("picture button, named by its tooltip")
        << Build([](QWidget* p) {
               auto* b = new ViewBtnImage(p, QRect(0, 0, 25, 25), QString());
               // The button has neither a text nor a picture, which leaves the tooltip as the
               // source of its name.
               b->setToolTip("Mute/Unmute sound output");
               return Subject{b, count_of(b, &ViewBtnImage::ViewBtnImage_Clic)};
           })
        << int(QAccessible::Button) << "Mute/Unmute sound output" << "" << QStringList() << press << QStringList();
    QTest::newRow("parameter group triangle")
        << Build([](QWidget* p) {
               ViewClosableParams* g = make_group(p);
               // The widget examined is the triangle, but the signal counted is the group's:
               // pressing the button has to open the group, and the button reports the group's
               // title and state as its own.
               return Subject{g->arrowButton, count_of(g, &ViewClosableParams::ViewClosableParams_OpenCloseGroup)};
           })
        << int(QAccessible::Button) << "Video" << "" << QStringList{"expandable", "collapsed"} << press
        << QStringList{"expandable", "expanded"};
    QTest::newRow("parameter group")
        << Build([](QWidget* p) {
               ViewClosableParams* g = make_group(p);
               // The same signal as in the row above, reached through the group, which offers
               // toggling in place of pressing.
               return Subject{g, count_of(g, &ViewClosableParams::ViewClosableParams_OpenCloseGroup)};
           })
        << int(QAccessible::Grouping) << "Video" << "" << QStringList{"expandable", "collapsed"} << toggle
        << QStringList{"expandable", "expanded"};
    QTest::newRow("web link")
        << Build([](QWidget* p) {
               auto* link = new ViewFileLink(p, QRect(0, 0, 300, 20), ViewFileLink::LinkUrl);
               link->set_path("https://example.org/");
               // Opening an address emits no signal that could be counted, so a desktop spy stands
               // in. The lambda holds the shared pointer and so keeps the spy in place until the
               // action has been performed.
               auto spy = std::make_shared<DesktopLauncherSpy>();
               return Subject{link, [spy] { return int(spy->urls.size()); }};
           })
        << int(QAccessible::Link) << "https://example.org/" << "" << QStringList{"linked"} << press
        << QStringList{"linked"};
    QTest::newRow("tab button")
        << Build([](QWidget* p) {
               auto* t = new ViewTabBtn(p, QRect(0, 0, 80, 30), "Media");
               return Subject{t, count_of(t, &ViewTabBtn::ViewTabBtnDelegate_Clic)};
           })
        << int(QAccessible::PageTab) << "Media" << "" << QStringList{"selectable"} << press
        << QStringList{"selectable", "selected"};
    QTest::newRow("tab")
        << Build([](QWidget* p) {
               auto* t = new ViewTab(p, QRect(0, 0, 80, 30), "Files", 1);
               return Subject{t, count_of(t, &ViewTab::ViewTab_Clic)};
           })
        << int(QAccessible::PageTab) << "Files" << "" << QStringList{"selectable"} << press
        << QStringList{"selectable", "selected"};
    QTest::newRow("combo box")
        << Build([](QWidget* p) {
               auto* c = new ViewCombobox(p, QRect(0, 0, 120, 26));
               c->dataSource->add_item("24");
               c->dataSource->add_item("25");
               // Selecting the second item comes before count_of(), so it cannot be mistaken for a
               // reaction. The name and the value both follow the selected item, "25".
               c->set_current_index(1);
               return Subject{c, count_of(c, &ViewCombobox::ViewCombobox_Clic)};
           })
        << int(QAccessible::ComboBox) << "25" << "25" << QStringList{"hasPopup"} << press << QStringList{"hasPopup"};
    QTest::newRow("solo button")
        << Build([](QWidget* p) {
               auto* b = new ViewBtnMuteSolo(p, QRect(0, 0, 20, 20), 2, 1);
               b->resize(20, 20);
               return Subject{b, count_of(b, &ViewBtnMuteSolo::viewBtnSoloChanged)};
           })
        << int(QAccessible::Button) << "S" << "" << QStringList{"checkable"} << toggle
        << QStringList{"checkable", "checked"};
    QTest::newRow("colour swatch")
        << Build([](QWidget* p) {
               auto* s = new ViewParamsColor(p, QRect(0, 0, 40, 20));
               // The value is the colour in hexadecimal: 106, 186 and 253 are 6a, ba and fd.
               s->currentColor = QColor(106, 186, 253);
               // Replaces the chooser with one that answers red at once, since a dialog would wait
               // for a user. Red differs from the colour set above, so the press is a real change.
               s->colorChooser = [](const QColor&, QWidget*) { return QColor(Qt::red); };
               return Subject{s, count_of(s, &ViewParamsColor::ViewParamsColor_ValueChanged)};
           })
        << int(QAccessible::Button) << "Colour" << "#6abafd" << QStringList() << press << QStringList();
    QTest::newRow("checkable item")
        << Build([](QWidget* p) {
               auto* item = new CustomItem(p, QRect(0, 0, 200, 25), "Broadcast HD");
               return Subject{item, count_of(item, &CustomItem::toggled)};
           })
        << int(QAccessible::CheckBox) << "Broadcast HD" << "" << QStringList{"checkable"} << toggle
        << QStringList{"checkable", "checked"};
    QTest::newRow("time read-out, in its display mode")
        << Build([](QWidget* p) {
               auto* t = new ViewEditableTimeSpendTotal(p, QRect(0, 0, 300, 26));
               // The expected text implies 25 frames a second: 100 frames are 00:00:04:00, and the
               // 10 set next are 00:00:00:10.
               t->set_total_value(100);
               t->set_time_value(10);
               // A click swaps the display for the text entry, so the entry becoming visible
               // counts as the one reaction.
               return Subject{t, [t] { return int(t->entry->isVisible()); }};
           })
        << int(QAccessible::Clock) << "00:00:00:10 / 00:00:04:00" << "00:00:00:10 / 00:00:04:00 (HH:MM:SS:FF)"
        << QStringList() << press << QStringList();
    QTest::newRow("checkbox")
        << Build([](QWidget* p) {
               auto* box = new ViewCheckbox(p, QRect(0, 0, 200, 20), "Loop");
               return Subject{box, count_of(box, &ViewCheckbox::ViewCheckboxDelegate)};
           })
        << int(QAccessible::CheckBox) << "Loop" << "" << QStringList{"checkable"} << toggle
        << QStringList{"checkable", "checked"};
    QTest::newRow("partially checked checkbox, resolved by a toggle")
        << Build([](QWidget* p) {
               auto* box = new ViewCheckbox(p, QRect(0, 0, 200, 20), "Loop");
               // A toggle from the mixed state lands on unchecked, so afterwards neither "mixed"
               // nor "checked" is listed.
               box->partiallyChecked = true;
               return Subject{box, count_of(box, &ViewCheckbox::ViewCheckboxDelegate)};
           })
        << int(QAccessible::CheckBox) << "Loop" << "" << QStringList{"checkable", "mixed"} << toggle
        << QStringList{"checkable"};
    QTest::newRow("list row")
        << Build([](QWidget* p) {
               auto* row = new ViewItemLabelReorganisable(p, QRect(0, 0, 200, 35));
               row->set_row_text("clip.mov");
               // The press is reported, but the states stay as they were: the row does not select
               // itself.
               return Subject{row, count_of(row, &ViewItemReorganisable::ViewItemReorganisable_Clic)};
           })
        << int(QAccessible::ListItem) << "clip.mov" << "" << QStringList{"selectable"} << press
        << QStringList{"selectable"};
    QTest::newRow("line of a label list")
        << Build([](QWidget* p) {
               auto* list = new ViewListLabel(p, QRect(0, 0, 200, 100));
               list->set_lines({"first", "second"});
               // The line is the widget examined, while its click is reported by the list that
               // holds it.
               return Subject{list->lines[1], count_of(list, &ViewListLabel::ViewListLabelDelegate_ClicLine)};
           })
        << int(QAccessible::StaticText) << "second" << "" << QStringList() << press << QStringList();
    QTest::newRow("spin box, stepped by its actions")
        << Build([](QWidget* p) {
               auto* box = new ViewSpinBoxInt(p, QRect(0, 0, 120, 26), 5, 0, 10);
               // The first action offered must be the increase, and performing it steps the value
               // from 5 once, for one signal.
               return Subject{box, count_of(box, &ViewSpinBoxInt::act_spinbox_value_changed)};
           })
        << int(QAccessible::SpinBox) << "" << "5" << QStringList() << QAccessibleActionInterface::increaseAction()
        << QStringList();
    // The strip has no click of its own, so there is no counter, and neither press nor toggle may
    // be offered.
    QTest::newRow("volume strip, in percent and dB")
        << Build([](QWidget* p) { return Subject{new ViewVolumeControls(p, QRect(0, 0, 180, 32)), nullptr}; })
        << int(QAccessible::Grouping) << "Volume" << "100 % (0.0 dB)" << QStringList() << "" << QStringList();
    QTest::newRow("volume slider, in percent and dB")
        << Build([](QWidget* p) {
               auto* volume = new ViewVolumeControls(p, QRect(0, 0, 180, 32));
               // The slider inside the strip has to speak in the strip's units and not as a bare
               // number.
               auto* slider = volume->findChild<ViewSlider*>();
               // Half way gives -18.1 dB, which fits a cubic gain curve: 0.5 cubed is 0.125, and
               // 20 * log10(0.125) is -18.06.
               slider->user_changed(50);
               return Subject{slider, nullptr};
           })
        << int(QAccessible::Slider) << "" << "50 % (-18.1 dB)" << QStringList() << "" << QStringList();
    QTest::newRow("muted volume strip")
        << Build([](QWidget* p) {
               auto* volume = new ViewVolumeControls(p, QRect(0, 0, 180, 32));
               // While muted, the value reads "Mute" in place of the percentage and level.
               volume->act_btn_mute();
               return Subject{volume, nullptr};
           })
        << int(QAccessible::Grouping) << "Volume" << "Mute" << QStringList() << "" << QStringList();
    QTest::newRow("task progress bar")
        << Build([](QWidget* p) {
               auto* bar = new ViewTaskProgressBar(p, QRect(0, 0, 200, 28));
               bar->set_percent(42);
               return Subject{bar, nullptr};
           })
        << int(QAccessible::ProgressBar) << "" << "42 %" << QStringList() << "" << QStringList();
    QTest::newRow("clip indicator")
        << Build([](QWidget* p) {
               auto* clip = new ViewAudioMeterRedClip(p, QRect(0, 0, 12, 12));
               clip->set_clipped(true);
               return Subject{clip, nullptr};
           })
        << int(QAccessible::Indicator) << "Clip" << "Clipping" << QStringList() << "" << QStringList();
    QTest::newRow("elided label, named by its whole text")
        << Build([](QWidget* p) {
               auto* label = new ViewLabel(p, QRect(0, 0, 60, 20));
               // At 60 pixels the label displays a shortened text, but the name must still be the
               // whole one.
               label->set_elide_middle();
               label->set_text("A rather long text that cannot fit");
               return Subject{label, nullptr};
           })
        << int(QAccessible::StaticText) << "A rather long text that cannot fit" << "" << QStringList() << ""
        << QStringList();
}

// Runs one table row in two phases: first what the widget tells about itself, then what its main
// action does. Rows without an action stop half way, after checking that none is offered.
void TestAccessibility::interfaces()
{
    QFETCH(Build, build);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QStringList, states);
    QFETCH(QString, action);
    QFETCH(QStringList, statesAfter);

    QWidget window;
    window.resize(400, 200);
    // Built before the window is shown, because a child added to a visible window stays hidden
    // until it is shown itself.
    const Subject subject = build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* iface = interface_of(subject.widget);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(state_names(iface->state()), states);

    QAccessibleActionInterface* actions = iface->actionInterface();
    // Required even of widgets that offer no click, such as the plain label.
    QVERIFY(actions);
    const QStringList offered = actions->actionNames();
    if (action.isEmpty()) {
        // Just the two click actions are ruled out; others, such as setting the focus, may still
        // be listed.
        QVERIFY(!offered.contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(!offered.contains(QAccessibleActionInterface::toggleAction()));
        if (subject.reactions) {  // a disabled control: asking anyway does nothing
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(subject.reactions(), 0);
        }
        return;
    }
    // The click action must come first, ahead of any others the widget offers.
    QCOMPARE(offered.first(), action);
    // Shows that neither building nor questioning the widget triggered a reaction, so the count of
    // 1 below belongs to the action.
    QCOMPARE(subject.reactions(), 0);
    actions->doAction(action);
    QCOMPARE(subject.reactions(), 1);  // what a click does
    // The same interface is asked again and has to report the widget's new state, not the one read
    // earlier.
    QCOMPARE(state_names(iface->state()), statesAfter);
}

void TestAccessibility::slider_values_data()
{
    QTest::addColumn<bool>("floating");
    QTest::newRow("ViewSlider") << false;
    QTest::newRow("ViewSliderFloat") << true;
}

// Gives both slider classes the same checks. Numbers are written in the integer slider's units and
// scaled by 0.01 for the float one, so 100 stands for 100 or 1.0.
void TestAccessibility::slider_values()
{
    QFETCH(bool, floating);
    QWidget window;
    QWidget* slider = nullptr;
    std::function<int()> reports;
    if (floating) {
        auto* s = new ViewSliderFloat(&window, QRect(0, 0, 85, 11), 0.0f, 2.0f, 1.0f);
        reports = count_of(s, &ViewSliderFloat::ViewSliderFloat_Changed);
        slider = s;
    } else {
        auto* s = new ViewSlider(&window, QRect(0, 0, 85, 11), 0, 200, 100);
        reports = count_of(s, &ViewSlider::ViewSlider_Changed);
        slider = s;
    }
    const double scale = floating ? 0.01 : 1.0;
    QAccessibleInterface* iface = interface_of(slider);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 100 * scale);
    QCOMPARE(value->minimumValue().toDouble(), 0.0);
    QCOMPARE(value->maximumValue().toDouble(), 200 * scale);
    QCOMPARE(value->minimumStepSize().toDouble(), floating ? 0.02 : 1.0);  // a hundredth of the float range

    // A value set by an assistive tool is the user's: clamped and reported to the owner.
    value->setCurrentValue(150 * scale);
    QCOMPARE(value->currentValue().toDouble(), 150 * scale);
    QCOMPARE(iface->text(QAccessible::Value), floating ? "1.5" : "150");
    // Far above the maximum: 900, or 9.0 for the float slider, has to end at 200 or 2.0.
    value->setCurrentValue(900 * scale);
    QCOMPARE(value->currentValue().toDouble(), 200 * scale);
    value->setCurrentValue(QStringLiteral("not a number"));
    // Two reports for three calls: 150 and the clamped 900 count, while the text that is no number
    // changes nothing and stays silent.
    QCOMPARE(reports(), 2);
}

void TestAccessibility::spin_box_values_data()
{
    QTest::addColumn<bool>("evaluating");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("text");

    // The float box keeps the fraction, where the evaluating integer box below has to round.
    QTest::newRow("typed value") << false << 7.25 << 7.25 << "7.25";
    QTest::newRow("clamped as typed text is") << false << 20.0 << 10.0 << "10";
    // 6.6 becomes 7, which tells rounding to the nearest from cutting the fraction off, which
    // would give 6.
    QTest::newRow("evaluating, rounded") << true << 6.6 << 7.0 << "7";
    // 20 lies outside 0 to 10, and this box answers with its default of 5 where the float box
    // stops at 10. The value was 5 already, yet one report is still expected.
    QTest::newRow("evaluating, out of range gives the default") << true << 20.0 << 5.0 << "5";
}

// Sets a value the way an assistive tool does and compares the result with what typing it would
// give. `evaluating` picks the integer box that evaluates expressions; otherwise the float box is
// used. Both start at 5 in the range 0 to 10.
void TestAccessibility::spin_box_values()
{
    QFETCH(bool, evaluating);
    QFETCH(double, asked);
    QFETCH(double, expected);
    QFETCH(QString, text);

    QWidget window;
    QWidget* box = nullptr;
    std::function<int()> reports;
    if (evaluating) {
        auto* b = new ViewSpinBoxIntEval(&window, QRect(0, 0, 150, 26), 5, 0, 10);
        reports = count_of(b, &ViewSpinBoxIntEval::ViewSpinboxIntEval_Changed);
        box = b;
    } else {
        auto* b = new ViewSpinBoxFloat(&window, QRect(0, 0, 150, 26), 5, 0, 10);
        reports = count_of(b, &ViewSpinBoxFloat::act_spinbox_value_changed);
        box = b;
    }
    QAccessibleValueInterface* value = interface_of(box)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 5.0);
    QCOMPARE(value->minimumValue().toDouble(), 0.0);
    QCOMPARE(value->maximumValue().toDouble(), 10.0);
    QCOMPARE(value->minimumStepSize().toDouble(), 1.0);

    value->setCurrentValue(asked);  // as if typed and the edit ended
    QCOMPARE(value->currentValue().toDouble(), expected);
    // The text has to follow the corrected value, not the number asked for: 6.6 reads "7".
    QCOMPARE(interface_of(box)->text(QAccessible::Value), text);
    // Counted before the step below, which may add a report of its own.
    QCOMPARE(reports(), 1);

    interface_of(box)->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    // One step down is 1 in both boxes, so 7.25 becomes 6.25. None of the rows gets near the
    // minimum, where the step would be cut short.
    QCOMPARE(value->currentValue().toDouble(), expected - 1);
}

void TestAccessibility::progress_value()
{
    ViewProgress bar(nullptr, QRect(0, 0, 200, 7));
    // The bar works with a fraction, but its interface speaks in percent: 0.25 is 25 out of 100.
    bar.set_fraction(0.25f);
    QAccessibleInterface* iface = interface_of(&bar);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), 25.0);
    QCOMPARE(iface->valueInterface()->maximumValue().toDouble(), 100.0);
    QCOMPARE(iface->text(QAccessible::Value), "25 %");
    iface->valueInterface()->setCurrentValue(80);  // read-only
    QCOMPARE(bar.get_fraction(), 0.25f);
}

// Builds a menu of three items whose last one has a submenu, then walks its rows as an assistive
// tool would. The two levels carry different section numbers, 0 and 4, so that the final signal
// shows which one the choice came from.
void TestAccessibility::overlay_menu_and_its_rows()
{
    QWidget window;
    window.resize(600, 400);
    DataSourceSubMenu source;
    source.anchorRect = QRect(100, 50, 150, 20);
    source.section = 0;
    source.add_item("H.264")->checked = true;
    source.add_item("Disabled")->enabled = false;
    DataItemMenu* more = source.add_item("More");
    more->submenu = new DataSourceSubMenu(more);
    more->submenu->section = 4;
    more->submenu->add_item("ProRes");
    auto* menu = new ViewItemsSubMenu(&window, QRect(0, 0, 600, 400), &source);
    QSignalSpy chosen(menu, &ViewItemsSubMenu::viewItemsSubMenuClose);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* iface = interface_of(menu);
    QCOMPARE(iface->role(), QAccessible::PopupMenu);
    QStringList rowNames;
    // Rows of a closed submenu are children as well, so the count covers both levels and "ProRes"
    // comes last.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* row = iface->child(i);
        QCOMPARE(row->role(), QAccessible::MenuItem);
        rowNames << row->text(QAccessible::Name);
    }
    QCOMPARE(rowNames, (QStringList{"H.264", "Disabled", "More", "ProRes"}));

    QAccessibleInterface* checkedRow = interface_of(menu->rows[0]);
    QCOMPARE(state_names(checkedRow->state()), (QStringList{"checkable", "checked"}));
    // Being disabled must show in two ways: in the state, and by the press action not being
    // offered.
    QAccessibleInterface* disabledRow = interface_of(menu->rows[1]);
    QVERIFY(disabledRow->state().disabled);
    QVERIFY(!disabledRow->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // A row with a submenu opens it, as the pointer over it does; a leaf row is chosen.
    QAccessibleInterface* moreRow = interface_of(menu->rows[2]);
    QVERIFY(moreRow->state().hasPopup);
    QAccessibleInterface* subRow = interface_of(menu->rows[3]);
    // The submenu's row exists from the start but stays invisible until its parent row is pressed.
    QVERIFY(subRow->state().invisible);
    moreRow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!subRow->state().invisible);
    // Opening the submenu leaves the focus on the row that opened it.
    QVERIFY(moreRow->state().focused);
    // Opening is not choosing, so the menu must not have reported anything yet.
    QCOMPARE(chosen.count(), 0);
    subRow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(2).toUInt(), 0u);
    // The section comes from the submenu that holds the chosen item, 4, and not from the top menu,
    // 0.
    QCOMPARE(chosen.at(0).at(3).toUInt(), 4u);
}

// Covers two cases where the toolkit's own answer has to give way: a name set by the owner, and a
// widget for which Qt already has an interface.
void TestAccessibility::owner_names_win()
{
    QWidget window;
    auto* button = new ViewBtnImage(&window, QRect(0, 0, 25, 25), QString());
    button->setToolTip("tooltip");
    // Set next to a tooltip on purpose: the tooltip serves as the name just when the owner gave
    // none.
    button->setAccessibleName("Play");
    QCOMPARE(interface_of(button)->text(QAccessible::Name), "Play");
    // Widgets Qt knows keep Qt's interface.
    auto* entry = new ViewTextEntry(&window, QRect(0, 30, 100, 25));
    entry->set_text("typed");
    // The role and the value both come from Qt's line edit support, so the entry is announced as
    // editable text together with its content.
    QCOMPARE(interface_of(entry)->role(), QAccessible::EditableText);
    QCOMPARE(interface_of(entry)->text(QAccessible::Value), "typed");
}

// Follows one label through narrow, wide and narrow again, then repeats the changes with a tooltip
// set by the owner. The label has to tell its own tooltip from the owner's, because it may remove
// just the former.
void TestAccessibility::elided_label_shows_its_whole_text_as_tooltip()
{
    const QString text = QStringLiteral("/media/projects/2024/final_cut_v12.mov");
    ViewLabel label(nullptr, QRect(0, 0, 60, 20));
    label.show();  // resizes reach a shown label at once
    label.set_elide_middle();
    label.set_text(text);
    // text() returns what is displayed, so a difference proves that the path was shortened at 60
    // pixels.
    QVERIFY(label.text() != text);
    QCOMPARE(label.toolTip(), text);

    label.resize(1000, 20);  // the whole text fits: no tooltip
    QCOMPARE(label.text(), text);
    QCOMPARE(label.toolTip(), QString());
    // Shrinking has to bring the tooltip back, which works because the label keeps the whole text
    // apart from the displayed one.
    label.resize(60, 20);
    QCOMPARE(label.toolTip(), text);
    // A new text that fits must also clear the tooltip left by the previous one.
    label.set_text("short");
    QCOMPARE(label.toolTip(), QString());

    // A tooltip of the owner's stays, elided or not.
    label.setToolTip("Output file");
    // Too long for the label again, the case where it would otherwise set a tooltip of its own.
    label.set_text(text);
    QCOMPARE(label.toolTip(), "Output file");
    // Now the text fits, the case where it would otherwise clear the tooltip.
    label.resize(1000, 20);
    QCOMPARE(label.toolTip(), "Output file");

    // Without eliding a label is never given one.
    ViewLabel plain(nullptr, QRect(0, 0, 60, 20), text);
    // Twice the path is far too wide for 60 pixels, but the width alone must not bring up a
    // tooltip.
    plain.set_text(text + text);
    QCOMPARE(plain.toolTip(), QString());
}

void TestAccessibility::names_from_labels_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("name");

    QTest::newRow("toolkit label as buddy") << Place([](QWidget* w) {
        auto* label = new ViewLabel(w, QRect(0, 0, 100, 20), "Frame rate");
        auto* spin = new ViewSpinBoxInt(w, QRect(0, 30, 150, 26), 25, 1, 120);
        label->set_buddy(spin);
        return Labelled{spin, label};
    }) << "Frame rate";
    QTest::newRow("QLabel as buddy, mnemonic left out") << Place([](QWidget* w) {
        auto* label = new QLabel("&Sharpness", w);
        auto* slider = new ViewSlider(w, QRect(0, 30, 85, 11), 0, 10, 5);
        label->setBuddy(slider);
        return Labelled{slider, label};
    }) << "Sharpness";
    QTest::newRow("toolkit field of a form row") << Place([](QWidget* w) {
        auto* form = new QFormLayout(w);
        auto* label = new ViewLabel(nullptr, QRect(0, 0, 100, 20), "Quality");
        auto* spin = new ViewSpinBoxFloat(nullptr, QRect(0, 0, 150, 26), 5, 0, 10);
        form->addRow(label, spin);
        return Labelled{spin, label};
    }) << "Quality";
    QTest::newRow("Qt's own field of a form row, under a toolkit label") << Place([](QWidget* w) {
        auto* form = new QFormLayout(w);
        auto* label = new ViewLabel(nullptr, QRect(0, 0, 100, 20), "Output name");
        auto* entry = new ViewTextEntry(nullptr, QRect(0, 0, 150, 26));
        form->addRow(label, entry);
        return Labelled{entry, label};
    }) << "Output name";
    QTest::newRow("form row in a nested layout, QLabel") << Place([](QWidget* w) {
        auto* outer = new QVBoxLayout(w);
        auto* form = new QFormLayout;
        outer->addLayout(form);
        auto* label = new QLabel("Threads");
        auto* check = new ViewCheckbox(nullptr, QRect(0, 0, 150, 20));
        form->addRow(label, check);
        return Labelled{check, label};
    }) << "Threads";
}

void TestAccessibility::names_from_labels()
{
    QFETCH(Place, place);
    QFETCH(QString, name);
    QWidget window;
    const Labelled placed = place(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* field = interface_of(placed.field);
    QAccessibleInterface* label = interface_of(placed.label);
    QCOMPARE(field->text(QAccessible::Name), name);
    // Exposed both ways: the field is labelled by the label, the label labels the field.
    const auto labels = field->relations(QAccessible::Label);
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const auto& r) { return r.first == label; }));
    // (A QLabel keeps Qt's own interface, which knows only its buddy.)
    if (qobject_cast<ViewLabel*>(placed.label) || placed.label->buddy()) {
        const auto labelled = label->relations(QAccessible::Labelled);
        QVERIFY(std::any_of(labelled.begin(), labelled.end(), [&](const auto& r) { return r.first == field; }));
    }

    // The owner's name wins over the label's.
    placed.field->setAccessibleName("Owner's name");
    QCOMPARE(field->text(QAccessible::Name), "Owner's name");
}

void TestAccessibility::spin_box_parts_carry_its_name()
{
    QWidget window;
    auto* label = new ViewLabel(&window, QRect(0, 0, 100, 20), "Gain");
    auto* spin = new ViewSpinBoxInt(&window, QRect(0, 30, 150, 26), 0, -10, 10);
    label->set_buddy(spin);
    QAccessibleInterface* iface = interface_of(spin);
    QCOMPARE(iface->text(QAccessible::Name), "Gain");
    QStringList parts;
    for (int i = 0; i < iface->childCount(); ++i)
        parts << QStringLiteral("%1:%2").arg(int(iface->child(i)->role())).arg(iface->child(i)->text(QAccessible::Name));
    QVERIFY2(parts.contains(QStringLiteral("%1:Gain").arg(int(QAccessible::EditableText))), qPrintable(parts.join(", ")));

    // A new text of the label is the spin box's new name, and its entry's.
    EventLog log;
    label->set_text("Level");
    QCOMPARE(log.count(QAccessible::NameChanged, spin), 1);
    QCOMPARE(iface->text(QAccessible::Name), "Level");
    label->set_buddy(nullptr);
    QCOMPARE(iface->text(QAccessible::Name), QString());
}

void TestAccessibility::designer_form_fields_named_by_their_rows()
{
    LayoutsPage page(nullptr);
    page.resize(700, 600);
    page.show();
    page.ensure_built();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.form);
    auto* rows = page.form->findChild<QFormLayout*>();
    QVERIFY(rows);
    // The fields with no text of their own take their row's label: the text entry (Qt's own
    // interface), the spin boxes and the slider.
    int checked = 0;
    for (auto* type : {"ViewTextEntry", "ViewSpinBoxFloatEval", "ViewSpinBoxInt", "ViewSpinBoxIntEval", "ViewSlider"}) {
        for (QWidget* field : page.form->findChildren<QWidget*>()) {
            if (QString::fromLatin1(field->metaObject()->className()) != QLatin1String(type) || field->parentWidget() != page.form)
                continue;
            auto* label = qobject_cast<ViewLabel*>(rows->labelForField(field));
            QVERIFY2(label, type);
            QCOMPARE(interface_of(field)->text(QAccessible::Name), label->wholeText());
            ++checked;
        }
    }
    QCOMPARE(checked, 5);
}

void TestAccessibility::changes_are_announced_data()
{
    QTest::addColumn<Build>("build");  // reactions() makes the change, returning 0
    QTest::addColumn<QAccessible::Event>("event");

    QTest::newRow("slider, owner") << Build([](QWidget* p) {
        auto* s = new ViewSlider(p, QRect(0, 0, 85, 11), 0, 10, 5);
        return Subject{s, [s] { s->set_value(7); return 0; }};
    }) << QAccessible::ValueChanged;
    QTest::newRow("slider, user") << Build([](QWidget* p) {
        auto* s = new ViewSlider(p, QRect(0, 0, 85, 11), 0, 10, 5);
        return Subject{s, [s] { QTest::keyClick(s, Qt::Key_Right); return 0; }};
    }) << QAccessible::ValueChanged;
    QTest::newRow("spin box, owner") << Build([](QWidget* p) {
        auto* b = new ViewSpinBoxInt(p, QRect(0, 0, 150, 26), 5, 0, 10);
        return Subject{b, [b] { b->set_value(8); return 0; }};
    }) << QAccessible::ValueChanged;
    QTest::newRow("spin box, user step") << Build([](QWidget* p) {
        auto* b = new ViewSpinBoxFloat(p, QRect(0, 0, 150, 26), 5, 0, 10);
        return Subject{b, [b] {
            interface_of(b)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
            return 0;
        }};
    }) << QAccessible::ValueChanged;
    QTest::newRow("progress bar") << Build([](QWidget* p) {
        auto* b = new ViewProgress(p, QRect(0, 0, 200, 7));
        return Subject{b, [b] { b->set_fraction(0.5f); return 0; }};
    }) << QAccessible::ValueChanged;
    QTest::newRow("checkbox") << Build([](QWidget* p) {
        auto* c = new ViewCheckbox(p, QRect(0, 0, 150, 20), "Loop");
        return Subject{c, [c] { c->user_toggle(); return 0; }};
    }) << QAccessible::StateChanged;
    QTest::newRow("mute") << Build([](QWidget* p) {
        auto* m = new ViewBtnMuteSolo(p, QRect(0, 0, 20, 20), 1, 0);
        return Subject{m, [m] { m->set_on(true); return 0; }};
    }) << QAccessible::StateChanged;
    QTest::newRow("list row check mark") << Build([](QWidget* p) {
        auto* item = new CustomItem(p, QRect(0, 0, 150, 20), "Left");
        return Subject{item, [item] { item->set_checked(true); return 0; }};
    }) << QAccessible::StateChanged;
    QTest::newRow("time read-out") << Build([](QWidget* p) {
        auto* t = new ViewEditableTimeSpendTotal(p, QRect(0, 0, 200, 20));
        t->set_total_value(1000);
        return Subject{t, [t] { t->set_time_value(250); return 0; }};
    }) << QAccessible::NameChanged;
    QTest::newRow("menu opens") << Build([](QWidget* p) {
        auto* source = new DataSourceSubMenu;
        source->anchorRect = QRect(10, 10, 100, 20);
        source->add_item("H.264");
        auto* holder = new QObject(p);
        QObject::connect(holder, &QObject::destroyed, [source] { delete source; });
        auto* menu = new ViewItemsSubMenu(p, QRect(0, 0, 400, 300), source);
        menu->hide();
        return Subject{menu, [menu] { menu->show(); return 0; }};
    }) << QAccessible::PopupMenuStart;
}

void TestAccessibility::changes_are_announced()
{
    QFETCH(Build, build);
    QFETCH(QAccessible::Event, event);
    QWidget window;
    window.resize(400, 300);
    const Subject subject = build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    subject.widget->setFocus();

    EventLog log;
    subject.reactions();
    QCOMPARE(log.count(event, subject.widget), 1);
    if (event == QAccessible::ValueChanged) {
        // Announced with the value the tools then read.
        QAccessibleValueInterface* value = interface_of(subject.widget)->valueInterface();
        QVERIFY(value);
        QVERIFY(value->currentValue() != QVariant());
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
