/*
 * Sends synthesized keys, clicks and wheel turns to the custom widgets and checks where the
 * keyboard focus goes, which signals come out and when the focus ring is drawn. Free helper
 * functions build the widgets, and the data slots hand those builders or kind names to the test
 * slots as table rows. The order is the same throughout: an active window first, then the widgets,
 * then a focus set with a chosen reason, then keys sent to the focused widget. The reason matters,
 * because the ring depends on whether the focus came by Tab, by pointer or from code. The last
 * tests repeat the checks on the assembled gallery panel and on the main window.
 */
#include "BaseDialog.h"
#include "ContentPanel.h"
#include "MainWindow.h"
#include "DataSourceSubMenu.h"
#include "DesktopLauncherSpy.h"
#include "FocusRing_p.h"
#include "GalleryPage.h"
#include "SpinBoxKeys_p.h"
#include "TestSupport.h"
#include "Theme.h"
#include "ViewBtnImage.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnText.h"
#include "ViewCheckbox.h"
#include "ViewClosableParams.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewFileLink.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewListLabel.h"
#include "ViewParamsColor.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTab.h"
#include "ViewTabAndContent.h"
#include "ViewTextScrollable.h"
#include "ViewTabBtn.h"
#include "ViewTextEntry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <functional>

namespace {

// A shown, active window: keyboard focus and Tab only work in one.
struct Window
{
    QWidget widget;

    // The widget is shown before a test adds children to it. Qt leaves a child hidden when it is
    // created under a parent that is already visible, so tests using this struct must show their
    // widgets themselves.
    Window()
    {
        widget.resize(600, 400);
        widget.show();
        widget.activateWindow();
    }
    // Returns the result instead of checking it, because QVERIFY leaves the function it stands in.
    // The test slot has to do the QVERIFY itself in order to stop.
    bool ready() { return QTest::qWaitForWindowActive(&widget); }
};

QWidget* focused()
{
    // Null while no widget of the application holds the focus, so a test must place the focus
    // before it sends keys through this.
    return QApplication::focusWidget();
}

void press_tab(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whichever widget has the focus now, so calling this repeatedly walks along
    // the tab chain. With Qt::ShiftModifier it walks backwards.
    QTest::keyClick(focused(), Qt::Key_Tab, modifiers);
}

ViewCombobox* make_combo(QWidget* parent, QRect geometry)
{
    auto* combo = new ViewCombobox(parent, geometry);
    for (const char* text : {"24", "25", "30"})
        combo->dataSource->add_item(QString::fromLatin1(text));
    // The middle of the three entries is current, so there is an entry to move to on either side.
    combo->set_current_index(1);
    return combo;
}

// True when the widget took the wheel.
bool send_wheel(QWidget* widget, int angle)
{
    const QPointF at(40, 5);
    // Qt counts wheel angles in eighths of a degree, so the 120 the tests pass is one 15 degree
    // notch of an ordinary mouse wheel. The position is given both in the widget's own coordinates
    // and on the screen, as a real event has it.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

// The application's gallery, as the main window holds it.
ContentPanel* open_gallery(QWidget* window)
{
    auto* panel = new ContentPanel(window);
    // Larger than the 600 by 400 window of the tests. That does no harm, since isVisible() and the
    // tab chain do not depend on clipping by the parent. The panel is a child of the window and is
    // deleted with it.
    panel->setGeometry(0, 0, 800, 560);
    panel->start_up();
    panel->show();
    return panel;
}

// The page's controls in the order they were made: children in order, except that a splitter
// keeps its panes in its own order rather than as its children.
void collect_controls(QWidget* parent, QList<QWidget*>& controls)
{
    // Direct children only, because the function calls itself for deeper levels. A parent thus
    // comes before its own descendants, and a whole subtree before the next sibling, which is the
    // order the tab chain is expected to have.
    QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (auto* splitter = qobject_cast<QSplitter*>(parent)) {
        children.clear();
        for (int i = 0; i < splitter->count(); ++i)
            children.append(splitter->widget(i));
    }
    for (QWidget* child : children) {
        // The three conditions Tab itself applies. Going on into a hidden or disabled child adds
        // nothing from inside it, since Qt counts the widgets embedded in it as hidden or disabled
        // too.
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            controls.append(child);
        collect_controls(child, controls);
    }
}

// The four spin boxes, range 0 to 10 at 5; `signal` is the one each reports a change with.
QWidget* make_spin_box(const QString& kind, QWidget* parent, const char** signal)
{
    // The four classes report changes through differently declared signals, so the signal is
    // handed back as a SIGNAL() string for a QSignalSpy to look up at run time. A kind that
    // matches none of the three comparisons below gives the "int eval" box.
    const QRect geometry(0, 0, 120, 26);
    if (kind == "float") {
        *signal = SIGNAL(act_spinbox_value_changed());
        return new ViewSpinBoxFloat(parent, geometry, 5, 0, 10);
    }
    if (kind == "int") {
        *signal = SIGNAL(act_spinbox_value_changed());
        return new ViewSpinBoxInt(parent, geometry, 5, 0, 10);
    }
    if (kind == "float eval") {
        *signal = SIGNAL(ViewSpinboxFloatEval_Changed(uint32_t, float));
        return new ViewSpinBoxFloatEval(parent, geometry, 5, 0, 10);
    }
    *signal = SIGNAL(ViewSpinboxIntEval_Changed(uint32_t, int32_t));
    return new ViewSpinBoxIntEval(parent, geometry, 5, 0, 10);
}

double value_of(QWidget* spinBox)
{
    // Reads through the key handler attached to the box, so one function serves the integer and
    // the float kinds, and the tests compare doubles. The box must have such a handler, as its
    // pointer is used unchecked.
    return SpinBoxKeys::of(spinBox)->values().value;
}

using Make = QWidget* (*)(QWidget* parent, QObject** emitter, const char** signal);

// A focusable widget of one kind, at `at` of its parent.
using MakeFocusable = QWidget* (*)(QWidget* parent, QPoint at);

bool ring_shown(const QWidget* widget)
{
    // A widget without a ring counts as showing none, so the tests need not care whether a ring is
    // missing or merely hidden.
    const FocusRing* ring = FocusRing::of(widget);
    return ring && ring->isVisible();
}

// Each kind of focusable widget, with its text where it has one.
void add_focusable_kinds()
{
    // Shared by two data slots, so a kind added here is covered by both ring tests. The lambdas
    // capture nothing and can therefore become plain function pointers. The cast spells that out,
    // since the templated << would otherwise deduce the closure's own type, which does not match
    // the column.
    QTest::addColumn<MakeFocusable>("make");
    QTest::newRow("text button") << MakeFocusable([](QWidget* p, QPoint at) -> QWidget* {
        auto* button = new ViewBtnText(p, QRect(at, QSize(80, 26)), "Apply");
        button->set_default_colors();
        return button;
    });
    QTest::newRow("picture button") << MakeFocusable(
        [](QWidget* p, QPoint at) -> QWidget* { return new ViewBtnImage(p, QRect(at, QSize(25, 25)), QString()); });
    QTest::newRow("checkbox") << MakeFocusable(
        [](QWidget* p, QPoint at) -> QWidget* { return new ViewCheckbox(p, QRect(at, QSize(140, 20)), "Loop playback"); });
    QTest::newRow("combo box") << MakeFocusable(
        [](QWidget* p, QPoint at) -> QWidget* { return make_combo(p, QRect(at, QSize(120, 26))); });
    QTest::newRow("file link") << MakeFocusable([](QWidget* p, QPoint at) -> QWidget* {
        auto* link = new ViewFileLink(p, QRect(at, QSize(200, 20)), ViewFileLink::LinkFullPath);
        link->set_path("/home/ana/Videos/interview_cam_a.mov");
        return link;
    });
    QTest::newRow("file name link") << MakeFocusable([](QWidget* p, QPoint at) -> QWidget* {
        auto* link = new ViewFileLink(p, QRect(at, QSize(200, 20)), ViewFileLink::LinkFileName);
        link->set_path("/home/ana/Videos/interview_cam_a.mov");
        return link;
    });
    QTest::newRow("tab button") << MakeFocusable(
        [](QWidget* p, QPoint at) -> QWidget* { return new ViewTabBtn(p, QRect(at, QSize(100, 30)), "Media"); });
    QTest::newRow("tab") << MakeFocusable(
        [](QWidget* p, QPoint at) -> QWidget* { return new ViewTab(p, QRect(at, QSize(100, 30)), "Media"); });
    QTest::newRow("solo button") << MakeFocusable([](QWidget* p, QPoint at) -> QWidget* {
        auto* button = new ViewBtnMuteSolo(p, QRect(0, 0, 20, 20), 3, 1);
        // Set again after construction, so that the button sits at the requested point and two of
        // them in one window do not lie on top of each other.
        button->setGeometry(QRect(at, QSize(20, 20)));
        return button;
    });
    QTest::newRow("slider") << MakeFocusable(
        [](QWidget* p, QPoint at) -> QWidget* { return new ViewSlider(p, QRect(at, QSize(120, 11))); });
    QTest::newRow("colour swatch") << MakeFocusable(
        [](QWidget* p, QPoint at) -> QWidget* { return new ViewParamsColor(p, QRect(at, QSize(60, 26))); });
    QTest::newRow("list row") << MakeFocusable([](QWidget* p, QPoint at) -> QWidget* {
        auto* row = new ViewItemLabelReorganisable(p, QRect(at, QSize(200, 35)));
        row->set_row_text("clip.mov");
        return row;
    });
}

// Where the ink of a label's text lies, in the window: the aligned line box narrowed to the
// glyphs' own extent.
QRect text_ink(const ViewLabel* label, const QWidget* window)
{
    // Rebuilds the place of the text from the label's font, alignment and contents rectangle. It
    // treats the text as a single line, as horizontalAdvance() measures it.
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    const QSize box(metrics.horizontalAdvance(text), metrics.height());
    const QRect line = QStyle::alignedRect(label->layoutDirection(), label->alignment(), box, label->contentsRect());
    // Clipped to the label: a slanted first glyph may reach left of it but is not drawn there.
    const QRect ink = metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent()) & label->rect();
    // Only the corner needs mapping, as the size is the same in both coordinate systems. The
    // window has to be an ancestor of the label for mapTo() to work.
    return QRect(label->mapTo(window, ink.topLeft()), ink.size());
}

// The window's pixels inside the text of `widget` and of its labels.
QList<QPoint> text_pixels(QWidget* widget, const QWidget* window)
{
    // findChildren() does not return the widget it is called on, so a widget that is itself a
    // label is added separately. A widget with no visible text gives an empty list.
    QList<ViewLabel*> labels = widget->findChildren<ViewLabel*>();
    if (auto* self = qobject_cast<ViewLabel*>(widget))
        labels.append(self);
    QList<QPoint> points;
    for (const ViewLabel* label : labels) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect ink = text_ink(label, window);
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
        // For an empty rectangle they lie before top() and left(), and the loops add nothing.
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                points.append(QPoint(x, y));
    }
    return points;
}

}  // namespace

// Qt's meta-type system must know both function pointer types before they can be table columns and
// be read back by QFETCH. The macro specializes a Qt template, so it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(MakeFocusable)

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in the order they are declared. A slot whose name ends in
    // _data is not a test: it fills the table for the slot of the same name, which then runs once
    // per row.
    void tab_follows_creation_order_and_skips_what_is_not_a_control();
    void click_does_not_take_the_focus();
    void space_and_return_press_with_modifiers_data();
    void space_and_return_press_with_modifiers();
    void repeated_and_disabled_keys_do_nothing();
    void focus_ring_pixels();
    // Qt Test finds a table by the test's name, so each of the two ring tests needs its own _data
    // slot even though the rows are the same.
    void ring_only_after_keyboard_use_data() { add_focusable_kinds(); }
    void ring_only_after_keyboard_use();
    void tab_shows_the_ring_of_a_window_s_only_control();
    void ring_leaves_the_text_uncovered_data() { add_focusable_kinds(); }
    void ring_leaves_the_text_uncovered();
    void ring_around_a_link_follows_it_and_goes_with_it();
    void focus_ring_covers_composite_widgets();
    void collapsed_group_takes_its_content_out_of_the_tab_order();
    void wheel_needs_the_focus_data();
    void wheel_needs_the_focus();
    void spin_box_keys_data();
    void spin_box_keys();
    void spin_box_keys_refuse_as_the_arrows_do_data();
    void spin_box_keys_refuse_as_the_arrows_do();
    void checkbox_and_list_rows_by_keyboard();
    void tab_container_switches_with_ctrl_tab();
    void swatch_and_time_readout_by_keyboard();
    void dialog_buttons_by_keyboard();
    void gallery_tabs_switch_pages_by_keyboard();
    void gallery_pages_tab_through_their_controls_in_creation_order();
    void gallery_combo_menu_by_keyboard();
    void gallery_keyboard_starts_on_the_tab_row_and_ends_on_the_log();
};

void TestKeyboard::tab_follows_creation_order_and_skips_what_is_not_a_control()
{
    Window window;
    QVERIFY(window.ready());
    QWidget* w = &window.widget;
    auto* button = new ViewBtnText(w, QRect(0, 0, 80, 25), "Apply");
    new ViewLabel(w, QRect(0, 30, 80, 25), "caption");  // not a control
    auto* picture = new ViewBtnImage(w, QRect(90, 0, 25, 25), QString());
    auto* link = new ViewFileLink(w, QRect(0, 60, 200, 20), ViewFileLink::LinkUrl);
    auto* tab = new ViewTab(w, QRect(0, 90, 80, 30), "Tab");
    auto* tabButton = new ViewTabBtn(w, QRect(90, 90, 80, 30), "Tab button");
    auto* combo = make_combo(w, QRect(0, 130, 120, 26));
    auto* group = new ViewClosableParams(w, QRect(0, 160, 400, 32), "Group");
    group->update_layout();
    auto* slider = new ViewSlider(w, QRect(0, 200, 85, 11), 0, 10, 5);
    // Needed because the window was already on screen when the widgets were made. findChildren()
    // also reaches nested widgets, such as the group's two buttons.
    for (QWidget* child : w->findChildren<QWidget*>())
        child->show();

    // The first button stands at both ends to prove that the chain closes: ten entries, of which
    // the first is focused by code and the other nine are reached by nine presses of Tab.
    const QList<QWidget*> expected = {button,      picture, link, tab, tabButton, combo, group->arrowButton,
                                      group->resetButton, slider, button};
    button->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited = {focused()};
    for (int i = 1; i < expected.size(); ++i) {
        press_tab();
        visited.append(focused());
    }
    QCOMPARE(visited, expected);

    press_tab(Qt::ShiftModifier);  // back round the window
    QCOMPARE(focused(), slider);
}

void TestKeyboard::click_does_not_take_the_focus()
{
    Window window;
    QVERIFY(window.ready());
    auto* entry = new ViewTextEntry(&window.widget, QRect(0, 0, 100, 25));
    auto* button = new ViewBtnText(&window.widget, QRect(0, 30, 80, 25), "Apply");
    entry->show();
    button->show();
    // The edit starts before the spies are made, so anything signalled while it starts is not
    // counted.
    entry->set_focus();
    QSignalSpy ends(entry, &ViewTextEntry::ViewTextEntry_EndEdit);
    QSignalSpy clicks(button, &ViewBtnText::ViewBtnText_Clic);

    // The button must act on the click and still leave the focus alone. Had it taken the focus,
    // the entry would no longer have it and the check below would fail.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(entry->hasFocus());  // the edit goes on
    QCOMPARE(ends.count(), 0);
}

void TestKeyboard::space_and_return_press_with_modifiers_data()
{
    // Each row names a builder, the key to press, the modifiers to hold with it and the modifiers
    // the signal should carry.
    QTest::addColumn<Make>("make");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("reportedModifiers");  // -1: the signal carries none

    const Make textButton = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* button = new ViewBtnText(parent, QRect(0, 0, 80, 25), "Apply");
        button->senderTag = 7;
        *emitter = button;
        *signal = SIGNAL(ViewBtnText_Clic(uint32_t, Qt::KeyboardModifiers));
        return button;
    };
    const Make pictureButton = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* button = new ViewBtnImage(parent, QRect(0, 0, 25, 25), QString());
        *emitter = button;
        *signal = SIGNAL(ViewBtnImage_Clic(uint32_t, Qt::KeyboardModifiers));
        return button;
    };
    const Make combo = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* box = make_combo(parent, QRect(0, 0, 120, 26));
        *emitter = box;
        *signal = SIGNAL(ViewCombobox_Clic(uint32_t, Qt::KeyboardModifiers, DataSourceSubMenu*));
        return box;
    };
    // Two entries, so that a press has another value to step to.
    const Make combo2Steps = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* box = new ViewCombobox2(parent, QRect(0, 0, 120, 26));
        box->dataSource->add_item("a");
        box->dataSource->add_item("b");
        *emitter = box;
        *signal = SIGNAL(ViewCombobox2_ValueChanged(uint32_t));
        return box;
    };
    const Make tabButton = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* tab = new ViewTabBtn(parent, QRect(0, 0, 80, 30), "Tab");
        *emitter = tab;
        *signal = SIGNAL(ViewTabBtnDelegate_Clic(uint32_t));
        return tab;
    };
    const Make tab = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* t = new ViewTab(parent, QRect(0, 0, 80, 30), "Tab");
        *emitter = t;
        *signal = SIGNAL(ViewTab_Clic());
        return t;
    };
    // Here the widget that takes the key and the object that emits differ: the arrow button is
    // pressed and its group reports. This is why a builder returns the widget and sets the emitter
    // separately.
    const Make triangle = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* group = new ViewClosableParams(parent, QRect(0, 0, 400, 32), "Group");
        group->update_layout();
        *emitter = group;
        *signal = SIGNAL(ViewClosableParams_OpenCloseAllGroup(uint32_t, bool));
        return group->arrowButton;
    };
    const Make muteSolo = [](QWidget* parent, QObject** emitter, const char** signal) -> QWidget* {
        auto* button = new ViewBtnMuteSolo(parent, QRect(0, 0, 20, 20), 3, 1);
        button->resize(20, 20);
        *emitter = button;
        *signal = SIGNAL(viewBtnSoloChanged(uint32_t));
        return button;
    };

    // Plain ints, because the value streamed into a row must have exactly the type declared for
    // its column.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("text button, Space") << textButton << int(Qt::Key_Space) << none << none;
    QTest::newRow("text button, Ctrl+Return") << textButton << int(Qt::Key_Return) << ctrl << ctrl;
    QTest::newRow("picture button, Shift+Space") << pictureButton << int(Qt::Key_Space) << shift << shift;
    // This signal does have a modifiers argument, as the row above shows; -1 merely leaves it
    // unchecked here.
    QTest::newRow("picture button, keypad Enter") << pictureButton << int(Qt::Key_Enter) << none << -1;
    QTest::newRow("combo box, Shift+Return") << combo << int(Qt::Key_Return) << shift << shift;
    QTest::newRow("stepping combo box, Ctrl+Space") << combo2Steps << int(Qt::Key_Space) << ctrl << -1;
    QTest::newRow("tab button, Return") << tabButton << int(Qt::Key_Return) << none << -1;
    QTest::newRow("tab, Space") << tab << int(Qt::Key_Space) << none << -1;
    QTest::newRow("group triangle, Ctrl+Space opens all") << triangle << int(Qt::Key_Space) << ctrl << -1;
    QTest::newRow("solo button, Space") << muteSolo << int(Qt::Key_Space) << none << -1;
}

void TestKeyboard::space_and_return_press_with_modifiers()
{
    QFETCH(Make, make);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, reportedModifiers);

    Window window;
    QVERIFY(window.ready());
    QObject* emitter = nullptr;
    const char* signal = nullptr;
    QWidget* widget = make(&window.widget, &emitter, &signal);
    for (QWidget* child : window.widget.findChildren<QWidget*>())
        child->show();
    QSignalSpy spy(emitter, signal);
    // A signal given as a string is looked up only at run time. Without this check a misspelt
    // signature would appear later as a missing click.
    QVERIFY(spy.isValid());

    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A click is a press and a release, so exactly one signal also proves that the two do not both
    // trigger the action.
    QCOMPARE(spy.count(), 1);
    // NoModifier is 0, so rows that expect no modifiers are still compared; only -1 skips this. In
    // the signals that report modifiers, they are the second argument.
    if (reportedModifiers >= 0)
        QCOMPARE(spy.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(reportedModifiers));
}

void TestKeyboard::repeated_and_disabled_keys_do_nothing()
{
    Window window;
    QVERIFY(window.ready());
    auto* button = new ViewBtnText(&window.widget, QRect(0, 0, 80, 25), "Apply");
    auto* other = new ViewBtnText(&window.widget, QRect(0, 30, 80, 25), "Other");
    button->show();
    other->show();
    QSignalSpy clicks(button, &ViewBtnText::ViewBtnText_Clic);
    button->setFocus(Qt::TabFocusReason);

    // Two presses with no release between them still count as two strokes, because neither is
    // marked as auto-repeat. The third event has that mark set to true and must add nothing, so
    // the count stays at 2.
    QTest::keyPress(button, Qt::Key_Space);
    QTest::keyPress(button, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(button, &repeat);
    QCOMPARE(clicks.count(), 2);  // a held key presses once per stroke

    QTest::keyClick(button, Qt::Key_A);
    QCOMPARE(clicks.count(), 2);

    // Qt moves the focus away from a widget turned off with setEnabled(false), and the other
    // button would be there to receive it. This call leaves the focus where it is, so the key does
    // reach the button and the button itself has to refuse it.
    button->disable();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicks.count(), 2);
    QVERIFY(button->hasFocus());
}

void TestKeyboard::focus_ring_pixels()
{
    Window window;
    QVERIFY(window.ready());
    auto* button = new ViewBtnText(&window.widget, QRect(10, 10, 80, 26), "Apply");
    button->set_default_colors();
    button->show();
    // Grabs the button afresh for each sample, so a pixel shows the state at the time of the call.
    const auto pixel = [button](int x, int y) { return button->grab().toImage().pixelColor(x, y); };

    QCOMPARE(pixel(0, 0), Theme::panel());
    button->setFocus(Qt::TabFocusReason);
    // The button is 80 by 26, so its last pixel is (79, 25). The points cover two corners, the
    // middle of the top and left edges, and with (1, 1) and (78, 24) the second pixel of the
    // ring's width.
    for (const QPoint& edge : {QPoint(0, 0), QPoint(1, 1), QPoint(79, 25), QPoint(40, 0), QPoint(0, 13), QPoint(78, 24)})
        QCOMPARE(pixel(edge.x(), edge.y()), Theme::highlight());
    QCOMPARE(pixel(2, 2), Theme::panel());  // two pixels wide, the inside untouched

    button->clearFocus();
    QCOMPARE(pixel(0, 0), Theme::panel());

    // A focus that comes from the pointer shows no ring: the pointer shows where it is.
    button->setFocus(Qt::MouseFocusReason);
    QCOMPARE(pixel(0, 0), Theme::panel());
}

void TestKeyboard::ring_only_after_keyboard_use()
{
    QFETCH(MakeFocusable, make);
    // Not the Window helper, which is on screen before it has any children. The controls must
    // exist when the window opens, so that Qt gives the first one its initial focus. They are then
    // shown together with the window.
    QWidget window;
    window.resize(400, 200);
    QWidget* first = make(&window, QPoint(20, 20));
    QWidget* second = make(&window, QPoint(20, 100));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Qt gives the first control the focus as the window opens: no ring for that.
    QCOMPARE(focused(), first);
    QVERIFY(!ring_shown(first));
    second->setFocus(Qt::OtherFocusReason);  // code, before any keyboard use
    QVERIFY(!ring_shown(second));
    first->setFocus(Qt::PopupFocusReason);  // back from a popup
    QVERIFY(!ring_shown(first));

    // The turning point of the test: the same OtherFocusReason that showed no ring before this key
    // shows one after it.
    press_tab();
    QCOMPARE(focused(), second);
    QVERIFY(ring_shown(second));
    QVERIFY(!ring_shown(first));
    // From now on the window was used by keyboard: every focused control shows where it is...
    first->setFocus(Qt::OtherFocusReason);
    QVERIFY(ring_shown(first));
    // ...but for a click, where the pointer shows it.
    second->setFocus(Qt::MouseFocusReason);
    QVERIFY(!ring_shown(second));
}

void TestKeyboard::tab_shows_the_ring_of_a_window_s_only_control()
{
    QWidget window;
    window.resize(300, 100);
    auto* link = new ViewFileLink(&window, QRect(20, 20, 200, 20), ViewFileLink::LinkUrl);
    link->set_path("https://ostrevane.org");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(focused(), link);
    QVERIFY(!ring_shown(link));
    // With a single control Tab leads back to where it started. The focused widget is the same
    // before and after, so the ring has to appear although the focus has not moved to another
    // widget.
    press_tab();
    QCOMPARE(focused(), link);
    QVERIFY(ring_shown(link));
}

void TestKeyboard::ring_leaves_the_text_uncovered()
{
    QFETCH(MakeFocusable, make);
    Window window;
    QVERIFY(window.ready());
    auto* other = new ViewBtnText(&window.widget, QRect(300, 300, 80, 26), "Other");
    QWidget* widget = make(&window.widget, QPoint(20, 20));
    other->show();
    widget->show();
    // The focus is parked on a distant button for the first picture, so the widget under test is
    // without its ring there. At (300, 300) that button is far from the text compared below.
    other->setFocus(Qt::OtherFocusReason);
    // The whole window is grabbed, not the widget, because a ring may lie outside the widget it
    // belongs to, as it does for a link.
    const QImage before = window.widget.grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(ring_shown(widget));
    const QImage after = window.widget.grab().toImage();
    QVERIFY(before != after);  // the ring shows somewhere
    // Compares only the pixels where text can be. Changes elsewhere are the ring itself and are
    // expected.
    for (const QPoint& point : text_pixels(widget, &window.widget))
        QVERIFY2(before.pixel(point) == after.pixel(point),
                 qPrintable(QStringLiteral("ring over the text at %1, %2").arg(point.x()).arg(point.y())));
}

void TestKeyboard::ring_around_a_link_follows_it_and_goes_with_it()
{
    Window window;
    QVERIFY(window.ready());
    auto* link = new ViewFileLink(&window.widget, QRect(20, 20, 200, 20), ViewFileLink::LinkFullPath);
    link->set_path("/home/ana/Videos/interview_cam_a.mov");
    link->show();
    link->setFocus(Qt::TabFocusReason);
    QPointer<FocusRing> ring = FocusRing::of(link);
    QVERIFY(ring);
    // The ring lies two pixels outside the link on each side: 20 - 2 = 18 for the corner, 200 + 4
    // = 204 and 20 + 4 = 24 for the size. These are the window's coordinates, so the ring is not
    // placed inside the link.
    QCOMPARE(ring->geometry(), QRect(18, 18, 204, 24));
    // The left band of the ring covers x = 18 and 19, so this point is on the ring and just
    // outside the link.
    QCOMPARE(window.widget.grab().toImage().pixelColor(19, 30), Theme::highlight());
    link->setGeometry(40, 60, 100, 20);
    QCOMPARE(ring->geometry(), QRect(38, 58, 104, 24));
    QCOMPARE(window.widget.childAt(41, 61), link->label);  // the ring takes no presses
    // The ring must be gone as soon as the link is deleted. No events are processed before the
    // check, so a deletion left to the event loop would fail it.
    delete link;
    QVERIFY(ring.isNull());
}

void TestKeyboard::focus_ring_covers_composite_widgets()
{
    Window window;
    QVERIFY(window.ready());
    auto* tab = new ViewTabBtn(&window.widget, QRect(0, 0, 100, 30), "Tab");
    tab->set_selected(true);
    tab->show();
    tab->setFocus(Qt::TabFocusReason);
    // The selected label covers the whole button; the ring is drawn over it.
    QCOMPARE(tab->grab().toImage().pixelColor(0, 15), Theme::highlight());
    QVERIFY(FocusRing::of(tab));

    // Unlike a link's ring, this one lies inside the button and has exactly its size, so it must
    // grow along with the button.
    tab->resize(140, 30);
    QCOMPARE(FocusRing::of(tab)->geometry(), QRect(0, 0, 140, 30));
    QCOMPARE(tab->childAt(70, 15), tab->selectedLabel);  // the ring takes no presses
}

void TestKeyboard::collapsed_group_takes_its_content_out_of_the_tab_order()
{
    Window window;
    QVERIFY(window.ready());
    auto* group = new ViewClosableParams(&window.widget, QRect(0, 0, 400, 80), "Group");
    group->setGeometry(0, 0, 400, 80);
    // Gives the content some height for when the group is opened.
    group->contentHeight = 40;
    auto* inside = new ViewBtnText(group->contentWidget, QRect(0, 0, 80, 25), "Inside");
    auto* after = new ViewBtnText(&window.widget, QRect(0, 100, 80, 25), "After");
    group->update_layout();
    window.widget.show();
    for (QWidget* w : {static_cast<QWidget*>(group), static_cast<QWidget*>(inside), static_cast<QWidget*>(after)})
        w->show();
    group->update_layout();  // closed: the content hides again

    // In the closed group Tab goes from the arrow to the reset button and then straight past the
    // hidden content to the button after the group.
    group->arrowButton->setFocus(Qt::TabFocusReason);
    press_tab();
    QCOMPARE(focused(), group->resetButton);
    press_tab();
    QCOMPARE(focused(), after);

    group->arrowButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(group->arrowButton, Qt::Key_Space);  // opens it; the owner lays it out
    QVERIFY(!group->closed);
    group->update_layout();
    // The two presses go from the arrow to the reset button and from there to the button inside,
    // which is reachable now that the group is open.
    press_tab();
    press_tab();
    QCOMPARE(focused(), inside);
}

void TestKeyboard::wheel_needs_the_focus_data()
{
    QTest::addColumn<QString>("kind");
    // The row names are also the kinds the test compares with. The last four are passed on to
    // make_spin_box().
    for (const char* kind : {"slider", "float slider", "float", "int", "float eval", "int eval"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestKeyboard::wheel_needs_the_focus()
{
    QFETCH(QString, kind);
    Window window;
    QVERIFY(window.ready());
    auto* page = new QWidget(&window.widget);
    page->setGeometry(0, 0, 300, 200);
    QWidget* widget = nullptr;
    // A slider takes the focus itself, but in a spin box the text entry inside does, while the
    // wheel is sent to the box. The box therefore has to go by the focus of its entry.
    QWidget* focusTaker = nullptr;
    std::function<double()> value;
    if (kind == "slider") {
        auto* s = new ViewSlider(page, QRect(10, 10, 85, 11), 0, 100, 50);
        value = [s] { return double(s->get_value()); };
        widget = focusTaker = s;
    } else if (kind == "float slider") {
        auto* s = new ViewSliderFloat(page, QRect(10, 10, 85, 11), 0.0f, 1.0f, 0.5f);
        value = [s] { return double(s->get_value()); };
        widget = focusTaker = s;
    } else {
        const char* signal = nullptr;
        widget = make_spin_box(kind, page, &signal);
        focusTaker = widget->findChild<ViewTextEntry*>();
        value = [widget] { return value_of(widget); };
    }
    page->show();
    widget->show();
    const double start = value();

    // Ignored, so that Qt hands it on to the parent (for a scroll container, to scroll the page).
    QVERIFY(!send_wheel(widget, 120));
    QCOMPARE(value(), start);

    focusTaker->setFocus(Qt::TabFocusReason);
    // The same turn as before, and the focus is the only difference: now the event is accepted and
    // the value rises.
    QVERIFY(send_wheel(widget, 120));
    QVERIFY(value() > start);
}

void TestKeyboard::spin_box_keys_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"float", "int", "float eval", "int eval"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestKeyboard::spin_box_keys()
{
    QFETCH(QString, kind);
    Window window;
    QVERIFY(window.ready());
    const char* signal = nullptr;
    QWidget* box = make_spin_box(kind, &window.widget, &signal);
    box->show();
    auto* entry = box->findChild<ViewTextEntry*>();
    QSignalSpy changes(box, signal);
    entry->setFocus(Qt::TabFocusReason);

    QTest::keyClick(entry, Qt::Key_Up);
    QCOMPARE(value_of(box), 6.0);
    QTest::keyClick(entry, Qt::Key_Down);
    QCOMPARE(value_of(box), 5.0);
    QCOMPARE(changes.count(), 2);  // one report per step, as an arrow click gives

    // The running count of reports is 2 so far. Five steps lead from 5 to 10, which makes 7.
    QTest::keyClick(entry, Qt::Key_PageUp);  // ten steps, stopped by the maximum after five
    QCOMPARE(value_of(box), 10.0);
    QCOMPARE(changes.count(), 7);
    QTest::keyClick(entry, Qt::Key_Up);  // the up arrow is disabled at the maximum
    QCOMPARE(changes.count(), 7);
    // This time the full ten steps fit, from 10 down to 0, and each is reported: 7 + 10 = 17.
    QTest::keyClick(entry, Qt::Key_PageDown);
    QCOMPARE(value_of(box), 0.0);
    QCOMPARE(changes.count(), 17);
    QVERIFY(entry->hasFocus());

    // Escape drops what was typed and ends the edit without a new value.
    entry->selectAll();
    // The entry's text is selected, so the typed digit replaces the 0 instead of being added to
    // it.
    QTest::keyClicks(entry, "7");
    QCOMPARE(entry->text(), "7");
    QTest::keyClick(entry, Qt::Key_Escape);
    QCOMPARE(entry->text(), "0");
    QVERIFY(!entry->hasFocus());
    QCOMPARE(value_of(box), 0.0);
    QCOMPARE(changes.count(), 17);

    // Return still ends an edit with the typed value.
    entry->setFocus(Qt::TabFocusReason);
    entry->selectAll();
    QTest::keyClicks(entry, "7");
    // The typed value is reported once, not step by step from 0 to 7, so the count goes from 17 to
    // 18.
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(value_of(box), 7.0);
    QCOMPARE(changes.count(), 18);
}

void TestKeyboard::spin_box_keys_refuse_as_the_arrows_do_data()
{
    // Float kinds only: the case needs a value less than one step below the maximum, which an
    // integer box cannot hold.
    QTest::addColumn<QString>("kind");
    QTest::newRow("float") << "float";
    QTest::newRow("float eval") << "float eval";
}

void TestKeyboard::spin_box_keys_refuse_as_the_arrows_do()
{
    QFETCH(QString, kind);
    Window window;
    QVERIFY(window.ready());
    const char* signal = nullptr;
    QWidget* box = make_spin_box(kind, &window.widget, &signal);
    // The two classes are told apart by a cast, so that each one's own set_value() can be called.
    // At 9.5 a step of 1 leads to 10.5, past the maximum of 10, although the maximum itself is not
    // yet reached.
    if (auto* plain = qobject_cast<ViewSpinBoxFloat*>(box))
        plain->set_value(9.5f);
    else
        qobject_cast<ViewSpinBoxFloatEval*>(box)->set_value(9.5f);
    box->show();
    auto* entry = box->findChild<ViewTextEntry*>();
    // Made after the starting value is set, so that setting it is not counted as a change.
    QSignalSpy changes(box, signal);
    entry->setFocus(Qt::TabFocusReason);

    LogCapture log;
    QTest::keyClick(entry, Qt::Key_Up);  // 10.5 is refused, and still reported
    QCOMPARE(value_of(box), 9.5);
    QCOMPARE(changes.count(), 1);
    // One more report, not ten: the first of the possible ten steps is refused and the rest are
    // not tried.
    QTest::keyClick(entry, Qt::Key_PageUp);  // stops at the first refusal
    QCOMPARE(value_of(box), 9.5);
    QCOMPARE(changes.count(), 2);
    // One logged refusal for Up and one for Page Up.
    QCOMPARE(log.lines.filter("set_value : invalid value : 10.5").size(), 2);
}

void TestKeyboard::checkbox_and_list_rows_by_keyboard()
{
    Window window;
    QVERIFY(window.ready());
    auto* checkbox = new ViewCheckbox(&window.widget, QRect(0, 0, 200, 20), "Loop");
    auto* row = new ViewItemLabelReorganisable(&window.widget, QRect(0, 30, 200, 35));
    // The click signal carries this text as its first argument, which is how the test recognizes
    // the row.
    row->uuidScene = "row-1";
    row->set_row_text("clip.mov");
    auto* lines = new ViewListLabel(&window.widget, QRect(0, 70, 200, 100));
    lines->set_lines({"first", "second"});
    for (QWidget* w : {static_cast<QWidget*>(checkbox), static_cast<QWidget*>(row), static_cast<QWidget*>(lines)})
        w->show();
    QSignalSpy toggles(checkbox, &ViewCheckbox::ViewCheckboxDelegate);
    QSignalSpy rowClicks(row, &ViewItemReorganisable::ViewItemReorganisable_Clic);
    QSignalSpy rowRightClicks(row, &ViewItemReorganisable::ViewItemReorganisable_RightClic);
    QSignalSpy lineClicks(lines, &ViewListLabel::ViewListLabelDelegate_ClicLine);

    checkbox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(checkbox, Qt::Key_Space);
    QVERIFY(checkbox->is_checked());
    QCOMPARE(toggles.count(), 1);

    press_tab();
    QCOMPARE(focused(), row);
    QTest::keyClick(row, Qt::Key_Return);  // rows report on the release: the key gives the whole click
    QCOMPARE(rowClicks.count(), 1);
    QCOMPARE(rowClicks.at(0).at(0).toString(), "row-1");
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(row, &menuKey);  // the context-menu key: a right click on the row
    QCOMPARE(rowRightClicks.count(), 1);
    // The reported point is the middle of the row in the window's coordinates, not the (5, 5) of
    // the event. The row is 200 by 35 at y = 30, so its centre (99, 17) becomes (99, 47).
    QCOMPARE(rowRightClicks.at(0).at(1).toPoint(), row->mapTo(&window.widget, row->rect().center()));

    // The second line, which the signal must report as index 1, counting from zero.
    lines->lines[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lines->lines[1], Qt::Key_Space);
    QCOMPARE(lineClicks.count(), 1);
    QCOMPARE(lineClicks.at(0).at(1).toUInt(), 1u);
}

void TestKeyboard::tab_container_switches_with_ctrl_tab()
{
    Window window;
    QVERIFY(window.ready());
    auto* tabs = new ViewTabAndContent(&window.widget, QRect(0, 0, 500, 300));
    QList<ViewBtnText*> insides;
    for (const char* title : {"One", "Two", "Three"}) {
        auto* content = new QWidget;
        insides.append(new ViewBtnText(content, QRect(0, 0, 80, 25), QString::fromLatin1(title)));
        tabs->add_tab(QString::fromLatin1(title), content);
    }
    tabs->show();
    QSignalSpy clicks(tabs, &ViewTabAndContent::ViewTabAndContent_Clic);

    // The focus starts inside a page, so this shows that Ctrl+Tab works from the content and not
    // only from the tab buttons.
    insides[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(insides[0], Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex, 1u);
    QVERIFY(tabs->contents[1]->isVisible());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(1).toUInt(), 1u);

    // From the tab buttons the focus follows the selected one; Ctrl+Page Up wraps to the last.
    tabs->buttons[1]->setFocus(Qt::TabFocusReason);
    // The first press goes from tab 1 to tab 0, and the second wraps from 0 to 2. The second is
    // sent through focused() because the focus has moved to another button by then.
    QTest::keyClick(tabs->buttons[1], Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(focused(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex, 2u);
    QCOMPARE(focused(), tabs->buttons[2]);
    // Qt has a key of its own, Key_Backtab, for Tab with Shift held, so the backward switch is
    // sent in that form.
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex, 1u);
}

void TestKeyboard::swatch_and_time_readout_by_keyboard()
{
    Window window;
    QVERIFY(window.ready());
    auto* swatch = new ViewParamsColor(&window.widget, QRect(0, 0, 40, 20));
    int chooserRuns = 0;
    // Stands in for the colour dialog, which would otherwise wait for a user. It counts its calls,
    // so a press handled twice would show.
    swatch->colorChooser = [&chooserRuns](const QColor&, QWidget*) {
        ++chooserRuns;
        return QColor(Qt::blue);
    };
    auto* time = new ViewEditableTimeSpendTotal(&window.widget, QRect(0, 30, 300, 26));
    time->set_total_value(100);
    time->set_time_value(10);
    window.widget.show();
    swatch->show();
    time->show();
    QSignalSpy colours(swatch, &ViewParamsColor::ViewParamsColor_ValueChanged);

    swatch->setFocus(Qt::TabFocusReason);
    QTest::keyClick(swatch, Qt::Key_Space);  // the swatch acts on the release: the whole click
    QCOMPARE(chooserRuns, 1);
    QCOMPARE(colours.count(), 1);

    press_tab();
    QCOMPARE(focused(), time);
    QTest::keyClick(time, Qt::Key_Space, Qt::ControlModifier);  // Ctrl: the next display mode
    QCOMPARE(time->displayMode, TimeModeTimecode);
    QTest::keyClick(time, Qt::Key_Return);  // a plain press opens the entry on the current time
    QVERIFY(time->entry->isVisible());
    QVERIFY(time->entry->hasFocus());
}

void TestKeyboard::dialog_buttons_by_keyboard()
{
    BaseDialog dialog(nullptr, QRect(0, 0, 400, 200), "Question");
    ViewBtnText* ok = dialog.add_btn_ok("OK");
    ViewBtnText* cancel = dialog.add_btn_cancel("Cancel");
    QSignalSpy cancelled(&dialog, &BaseDialog::clic_btn_dialog_2);
    // The call returns while the dialog is still open, which lets the test go on and send keys to
    // it.
    dialog.show_dialog(false);
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QCOMPARE(focused(), ok);  // the dialog opens with the keyboard on its first button
    press_tab();
    QCOMPARE(focused(), cancel);
    // Return presses the button that has the focus, here Cancel, and the dialog closes as it would
    // on a click.
    QTest::keyClick(cancel, Qt::Key_Return);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestKeyboard::gallery_tabs_switch_pages_by_keyboard()
{
    Window window;
    QVERIFY(window.ready());
    ContentPanel* panel = open_gallery(&window.widget);
    auto* tabs = panel->findChild<ViewTabAndContent*>();
    QVERIFY(tabs);
    QVERIFY(panel->page_count() > 1);

    // Goes down from the last page, so every press after the first has to leave the page the
    // previous one opened.
    for (int i = panel->page_count() - 1; i >= 0; --i) {
        ViewTabBtn* button = tabs->buttons[i];
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(panel->current_page(), i);
        QVERIFY(panel->page(i)->isVisible());
    }
}

void TestKeyboard::gallery_pages_tab_through_their_controls_in_creation_order()
{
    Window window;
    QVERIFY(window.ready());
    ContentPanel* panel = open_gallery(&window.widget);

    for (int i = 0; i < panel->page_count(); ++i) {
        // The page has to be shown before its controls are collected, because collect_controls()
        // skips what is not visible.
        panel->show_page(i);
        GalleryPage* page = panel->page(i);
        QList<QWidget*> controls;
        collect_controls(page, controls);
        // Also guards the call of first() below, which must not be made on an empty list.
        QVERIFY2(!controls.isEmpty(), qPrintable(QString::number(i)));

        controls.first()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited = {focused()};
        // One press fewer than there are controls: another Tab from the last one would leave the
        // page.
        for (int n = 1; n < controls.size(); ++n) {
            press_tab();
            visited.append(focused());
        }
        QCOMPARE(visited, controls);
    }
}

void TestKeyboard::gallery_combo_menu_by_keyboard()
{
    Window window;
    QVERIFY(window.ready());
    ContentPanel* panel = open_gallery(&window.widget);
    QSignalSpy log(panel, &ContentPanel::event_logged);
    for (int i = 0; i < panel->page_count(); ++i) {
        panel->show_page(i);
        auto* combo = panel->page(i)->findChild<ViewCombobox*>();
        if (!combo)
            continue;
        // The combo box must not be on its last entry, as the test moves down by one and expects
        // the next index.
        const int before = combo->currentIndex;
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Space);
        auto* menu = window.widget.findChild<ViewItemsSubMenu*>();
        QVERIFY(menu);
        QCOMPARE(focused(), menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(combo->currentIndex, before + 1);
        // Retried while events are processed, since the menu need not be gone at the moment it
        // closes.
        QTRY_VERIFY(!window.widget.findChild<ViewItemsSubMenu*>());
        QCOMPARE(focused(), combo);  // back where the keyboard was
        // One combo box is enough. If no page has one, the loop runs out and the test fails
        // instead of passing without having checked anything.
        return;
    }
    QFAIL("no page with a combo box");
}

// At start-up the keyboard is on the tab row; Tab goes on through the page, then to the log; Ctrl+Tab
// switches pages from wherever the keyboard is, and a page built later still comes before the log.
void TestKeyboard::gallery_keyboard_starts_on_the_tab_row_and_ends_on_the_log()
{
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ContentPanel* panel = window.contentPanel;
    ViewTabAndContent* tabs = panel->tabs;
    QCOMPARE(focused(), tabs->buttons[0]);

    // The expected round is put together from the tab buttons, the controls of page 0, the log
    // with its two buttons, and the first tab button again to show that the chain closes.
    QList<QWidget*> expected(tabs->buttons.begin(), tabs->buttons.end());
    collect_controls(panel->page(0), expected);
    expected << panel->logView << panel->fullLogButton << panel->clearLogButton << tabs->buttons[0];
    QList<QWidget*> visited = {focused()};
    // Stops by the number of presses and not on reaching a certain widget, so a broken chain ends
    // in a failed comparison instead of an endless loop.
    while (visited.size() < expected.size()) {
        press_tab();
        visited.append(focused());
    }
    QCOMPARE(visited, expected);

    panel->clearLogButton->setFocus(Qt::TabFocusReason);
    // Sent from a button that belongs to the log, outside the pages, and must still switch from
    // page 0 to page 1.
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(panel->current_page(), 1);
    QList<QWidget*> controls;
    // Collected only now, because the controls of page 1 were not visible before the switch.
    collect_controls(panel->page(1), controls);
    tabs->buttons.last()->setFocus(Qt::TabFocusReason);
    press_tab();
    QCOMPARE(focused(), controls.first());
    // Checks the other end of the page: its last control must lead to the log. Together with the
    // step from the last tab button, this pins the page between the tab row and the log.
    controls.last()->setFocus(Qt::TabFocusReason);
    press_tab();
    QCOMPARE(focused(), panel->logView);

    // Starts on a control of page 1, which is hidden by the switch back to page 0. The next key
    // goes to whatever has the focus then, so the test also needs the focus to land somewhere that
    // still handles Ctrl+Page Down.
    controls.first()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(panel->current_page(), 0);
    QTest::keyClick(focused(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(panel->current_page(), 1);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "tst_Keyboard.moc"
