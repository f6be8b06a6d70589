/*
 * Gives the toolkit's own widgets accessibility interfaces for tools such as screen readers. A
 * factory installed at load looks a class name up in one static table and wraps the widget in an
 * interface that answers through the function pointers of its table entry, falling back to Qt's
 * widget defaults. A widget whose entry counts parts shows those as its children in place of child
 * widgets. Interfaces and parts hold references into the table, so it must neither change nor move
 * once built. In the other direction, the functions at the end announce changes to Qt, or to a
 * test listener when one is set.
 */
#include "ToolkitAccessible.h"
#include "ToolkitAccessible_p.h"

#include "CustomItem.h"
#include "KeyboardFocus_p.h"
#include "SpinBoxKeys_p.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBtnImage.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnText.h"
#include "ViewCheckbox.h"
#include "ViewClosableParams.h"
#include "ViewComboboxBase.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewFileLink.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewItemMenu.h"
#include "ViewItemReorganisable.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewLevelMeter.h"
#include "ViewLoudnessMeter.h"
#include "ViewParamsColor.h"
#include "ViewProgress.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewTab.h"
#include "ViewTabBtn.h"
#include "ViewTaskProgressBar.h"
#include "ViewVolumeControls.h"
#include "View_SimpleImage.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFormLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using Role = QAccessible::Role;
using State = QAccessible::State;

// What a value interface reports. The meters leave the step at 0, since nobody can step a measured
// value; all zeros is also the answer for a part that no longer exists.
struct Range
{
    double current = 0;
    double minimum = 0;
    double maximum = 0;
    double step = 0;
};

// Parts of a widget that are no widgets of their own (the channels of a level meter): each is a
// child of the widget's interface, with a role, name, value, description and place of its own.
struct Parts
{
    Role role = QAccessible::Client;
    int (*count)(QWidget*) = nullptr;  // null: no parts
    QString (*name)(QWidget*, int) = nullptr;
    QString (*value)(QWidget*, int) = nullptr;
    QString (*description)(QWidget*, int) = nullptr;
    QRect (*rect)(QWidget*, int) = nullptr;   // in the widget's coordinates
    Range (*range)(QWidget*, int) = nullptr;  // a value interface when set
    void (*press)(QWidget*, int) = nullptr;   // a press action when set
};

// One named action of a widget. The name is a function rather than a string, so the text is
// fetched when a tool asks and not when the table is built; the same function is called again to
// recognise the action in doAction().
struct Action
{
    const QString& (*name)();
    void (*act)(QWidget*) = nullptr;  // null: the widget's keyboard press
};

// How one toolkit class looks to assistive tools. Unset parts fall back to the widget defaults
// (the owner's accessible name and description, Qt's own states).
struct Kind
{
    Role role = QAccessible::Client;
    QString (*name)(QWidget*) = nullptr;
    QString (*value)(QWidget*) = nullptr;
    QString (*description)(QWidget*) = nullptr;
    // Receives the states Qt has already worked out and changes them in place. Functions that add
    // a reason for being disabled use |= so that they do not clear Qt's own.
    void (*state)(QWidget*, State&) = nullptr;
    // The action that does what a click does, and any others; offered only while the widget is
    // not disabled.
    QList<Action> actions;
    bool (*offersActions)(QWidget*) = nullptr;  // null: always, when not disabled
    Range (*range)(QWidget*) = nullptr;        // a value interface when set
    // Null leaves the value read-only: setCurrentValue() then ignores the request.
    void (*setValue)(QWidget*, double) = nullptr;
    // A child that stands for the widget (a spin box's entry): it carries the widget's name.
    QWidget* (*inner)(QWidget*) = nullptr;
    // PartInterface keeps a reference to this member, so a Kind in use must stay where it is.
    Parts parts;
};

// An unchecked cast: it holds because a table entry is reached only through the widget's class
// name. Qt tries the names of the base classes after the widget's own, so the widget may also be a
// subclass of W.
template <class W>
W* as(QWidget* widget)
{
    return static_cast<W*>(widget);
}

// The default for an Action without a function of its own.
void press(QWidget* widget)
{
    KeyboardFocus::press(widget);
}

// One part of a widget (Parts); it lives as long as the widget's own interface.
class PartInterface : public QAccessibleInterface, public QAccessibleValueInterface, public QAccessibleActionInterface
{
public:
    // Keeps a reference to the parts, not a copy; they must outlive this object, which the static
    // table ensures.
    PartInterface(QWidget* widget, const Parts& widgetParts, int partIndex)
        : owner(widget), parts(widgetParts), index(partIndex)
    {
    }

    // A tool may hold a part longer than it exists: the owner pointer turns null when the widget
    // is destroyed, and the count is asked again because it can shrink. With two channels left,
    // the part with index 2 is invalid. The other methods test this before they call into the
    // table.
    bool isValid() const override { return owner && index < parts.count(owner); }
    // A part has no QObject behind it, so it can be identified only through its own interface and
    // its parent.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner ? owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return parts.role; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // Picks the table function for the kind of text asked for; other kinds, and functions left
        // unset, give an empty string.
        const auto get = t == QAccessible::Name ? parts.name
                       : t == QAccessible::Value ? parts.value
                       : t == QAccessible::Description ? parts.description
                                                       : nullptr;
        return get ? get(owner, index) : QString();
    }

    QRect rect() const override
    {
        if (!isValid() || !parts.rect)
            return {};
        const QRect local = parts.rect(owner, index);
        // Assistive tools work in screen coordinates. Only the corner is mapped, as the size does
        // not change: a part at (4, 10) sized 6 x 100, in a widget at (200, 300) on the screen,
        // gives (204, 310) with the same size.
        return QRect(owner->mapToGlobal(local.topLeft()), local.size());
    }

    State state() const override
    {
        State s;
        if (!isValid() || !owner->isVisible())
            s.invisible = true;
        // Matches setCurrentValue(), which ignores what it is given.
        s.readOnly = true;
        return s;
    }

    // The class inherits both interfaces for every part, so this is where a part without a range
    // or a press denies having them. The static_cast is needed before the pointer becomes void*:
    // each base lies at its own offset in the object, and the caller turns the void* back into
    // exactly that base.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && parts.range)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::ActionInterface && parts.press)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Each of these reads the widget afresh, so the numbers are those of the moment of asking.
    QVariant currentValue() const override { return range().current; }
    QVariant minimumValue() const override { return range().minimum; }
    QVariant maximumValue() const override { return range().maximum; }
    QVariant minimumStepSize() const override { return range().step; }
    void setCurrentValue(const QVariant&) override {}  // a measured value: read only

    QStringList actionNames() const override
    {
        // Needs the same conditions as doAction(), so an action that is named can also be run.
        return parts.press && isValid() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && parts.press && isValid())
            parts.press(owner, index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Range range() const { return isValid() && parts.range ? parts.range(owner, index) : Range{}; }

    // Turns null by itself when the widget is destroyed; a plain pointer would dangle in a part
    // that a tool still holds.
    QPointer<QWidget> owner;
    const Parts& parts;
    const int index;
};

// The form layout under `layout` that holds `widget`, or null.
QFormLayout* form_holding(QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        // The row stays below zero when the widget is not placed directly in this form; the search
        // then goes on into nested layouts.
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::SpanningRole;
        form->getWidgetPosition(const_cast<QWidget*>(widget), &row, &role);
        if (row >= 0)
            return form;
    }
    // Depth first through nested layouts. An item that holds a widget or a spacer has no layout,
    // and the null check at the top ends that branch. Layouts inside child widgets are not
    // entered.
    for (int i = 0; i < layout->count(); ++i)
        if (QFormLayout* form = form_holding(layout->itemAt(i)->layout(), widget))
            return form;
    return nullptr;
}

// The label that names `field`, as Qt finds one: a sibling label whose buddy it is, else the label
// of its row when it is the field of a form layout.
QLabel* label_of(const QWidget* field)
{
    QWidget* parent = field->parentWidget();
    if (!parent)
        return nullptr;
    // Only children of the same parent are looked at, and the first label with this buddy wins.
    for (QObject* child : parent->children())
        if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy() == field)
            return label;
    // The label side of a form row can hold any widget, hence the cast; a row named by something
    // other than a QLabel gives null.
    if (QFormLayout* form = form_holding(parent->layout(), field))
        return qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field)));
    return nullptr;
}

// The field a label names: its buddy, else the field of its row in a form layout.
QWidget* field_of(const QLabel* label)
{
    return label->buddy() ? label->buddy() : ToolkitAccessible::form_field_of(label);
}

// A label's text as a name: the whole text of a toolkit label, without the mnemonic marks.
QString label_name(const QLabel* label)
{
    // A toolkit label is asked for wholeText(), any other label for its text().
    const auto* toolkitLabel = qobject_cast<const ViewLabel*>(label);
    QString text = toolkitLabel ? toolkitLabel->wholeText() : label->text();
    // Markup would otherwise be read out tag by tag. The AutoText case repeats the test QLabel
    // uses to decide whether its text is rich. This returns before the ampersand step, which is
    // for plain text only.
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    // QLabel treats an ampersand as a mnemonic mark only when it has a buddy; without one the
    // character is shown and must stay in the name.
    if (label->buddy()) {
        // "&&" shows one ampersand; a single one marks the mnemonic.
        QString plain;
        // Skips an ampersand and copies whatever follows it: "&Gain" gives "Gain" and "R&&D" gives
        // "R&D". An ampersand at the very end has nothing after it and is kept.
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            plain += text[i];
        }
        text = plain;
    }
    return text;
}

// The interface of one toolkit widget. It asks its Kind first and QAccessibleWidget for whatever
// the Kind leaves unset.
class ToolkitInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // The Kind is held by reference, so it has to be an entry of the static table and never a
    // temporary.
    ToolkitInterface(QWidget* widget, const Kind& widgetKind)
        : QAccessibleWidget(widget, widgetKind.role), kind(widgetKind)
    {
    }

    // Qt's registry owns the parts and knows nothing of their tie to this widget, so they are
    // removed here; otherwise they would stay registered after the widget is gone. Slots holding 0
    // were never asked for.
    ~ToolkitInterface() override
    {
        for (QAccessible::Id id : partIds)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        // Parts replace the child widgets rather than join them. That is why the loudness meter
        // offers its reset button as an action: with parts present, no child widget is listed.
        return kind.parts.count ? kind.parts.count(widget()) : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        if (!kind.parts.count)
            return QAccessibleWidget::child(index);
        if (index < 0 || index >= childCount())
            return nullptr;
        // Slots are added up to the index asked for and start as 0, meaning not made yet. Asking
        // for child 3 first leaves 0, 0, 0 and then the new id.
        if (partIds.size() <= size_t(index))
            partIds.resize(size_t(index) + 1, 0);
        if (!partIds[index]) {
            auto* part = new PartInterface(widget(), kind.parts, index);
            // Registering hands the part over to Qt; only its id is kept here. Later calls return
            // the same object, which indexOfChild() relies on when it compares pointers.
            partIds[index] = QAccessible::registerAccessibleInterface(part);
        }
        return QAccessible::accessibleInterface(partIds[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!kind.parts.count)
            return QAccessibleWidget::indexOfChild(child);
        // Looks only at parts already made: a part that was never handed out by child() cannot be
        // the one asked about.
        for (size_t i = 0; i < partIds.size(); ++i)
            if (partIds[i] && QAccessible::accessibleInterface(partIds[i]) == child)
                return int(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!kind.parts.count)
            return QAccessibleWidget::childAt(x, y);
        // The point and the part's rect() are both in screen coordinates. child() cannot return
        // null here, as the index stays below childCount(). Where parts overlap, the lowest index
        // wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part->rect().contains(x, y))
                return part;
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        QWidget* w = widget();
        switch (t) {
        case QAccessible::Name: {
            // The owner's name first, then the toolkit's own text, then a label naming the widget.
            QString name = w->accessibleName();
            // Each source is tried only while the name is still empty, so a Kind's name function
            // may return an empty string to pass the question on to the label search and then to
            // Qt.
            if (name.isEmpty() && kind.name)
                name = kind.name(w);
            if (name.isEmpty())
                if (const QLabel* label = label_of(w))
                    name = label_name(label);
            if (name.isEmpty())
                name = QAccessibleWidget::text(t);
            // Reading the name also copies it to the inner widget, which is the one that takes the
            // typing in a spin box. It is set only when different, because setting a name
            // announces a change, and a tool that answers by asking again would otherwise cause
            // another one.
            if (kind.inner)
                if (QWidget* part = kind.inner(w); part && part->accessibleName() != name)
                    part->setAccessibleName(name);
            return name;
        }
        case QAccessible::Description:
            // A description set by the owner wins over the one from the table.
            if (w->accessibleDescription().isEmpty() && kind.description)
                return kind.description(w);
            break;
        case QAccessible::Value:
            // The value always comes from the table when the entry has a function for it, even an
            // empty one; there is no fallback as there is for names.
            if (kind.value)
                return kind.value(w);
            break;
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    State state() const override
    {
        // Qt's states come first, so that the Kind's function can add to them or override them.
        State s = QAccessibleWidget::state();
        if (kind.state)
            kind.state(widget(), s);
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // Adds a relation once. Qt's own search may already have found the same label as a buddy,
        // and a tool would then read it twice.
        const auto add = [&found](QWidget* other, QAccessible::Relation relation) {
            QAccessibleInterface* iface = other ? QAccessible::queryAccessibleInterface(other) : nullptr;
            for (const auto& known : found)
                if (known.first == iface && known.second == relation)
                    return;
            if (iface)
                found.append({iface, relation});
        };
        // Qt finds the labels that have this widget as buddy; a form layout's row label too.
        if (match & QAccessible::Label)
            add(label_of(widget()), QAccessible::Label);
        // The opposite direction: a label reports the field it names, by the same buddy and
        // form-row rules.
        if (match & QAccessible::Labelled)
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                add(field_of(label), QAccessible::Labelled);
        return found;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Without a range the value interface is refused. The value methods below rely on this and
        // call kind.range without testing it.
        if (type == QAccessible::ValueInterface)
            return kind.range ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (offers_actions())
            for (const Action& action : kind.actions)
                names << action.name();
        // The Kind's actions come before Qt's own, such as setting the focus.
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        // Asked again here because the widget may have been disabled since the tool read the
        // names. An action that is not on offer, or not in the Kind, goes on to Qt.
        if (offers_actions()) {
            for (const Action& action : kind.actions) {
                if (actionName == action.name()) {
                    (action.act ? action.act : press)(widget());
                    return;
                }
            }
        }
        QAccessibleWidget::doAction(actionName);
    }

    QVariant currentValue() const override { return kind.range(widget()).current; }
    QVariant minimumValue() const override { return kind.range(widget()).minimum; }
    QVariant maximumValue() const override { return kind.range(widget()).maximum; }
    QVariant minimumStepSize() const override { return kind.range(widget()).step; }
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // A text such as "nan" converts without an error, so ok alone is not enough. NaN passes
        // through std::clamp unchanged, and casting it to an integer in the slider's setter would
        // be undefined.
        if (kind.setValue && ok && std::isfinite(number))
            kind.setValue(widget(), number);
    }

private:
    bool offers_actions() const
    {
        // Uses this class's state(), not Qt's alone, so that a widget disabled only by its own
        // enabled flag offers no toolkit actions either.
        return !state().disabled && (!kind.offersActions || kind.offersActions(widget()));
    }

    const Kind& kind;
    // Mutable because child() is const in Qt's interface yet creates parts on demand. The position
    // is the part's index, and 0 marks a part not made yet.
    mutable std::vector<QAccessible::Id> partIds;  // made when first asked for
};

QString percent_text(long percent)
{
    return QStringLiteral("%1 %").arg(percent);
}

QString volume_text(const ViewVolumeControls* volume)
{
    // While muted the gain is left out altogether, so the text does not suggest that something is
    // audible.
    if (volume->is_muted())
        //: Value of the volume control while muted
        return QCoreApplication::translate("ToolkitAccessible", "Mute");
    // The percentage is the linear gain rounded to a whole number, so a gain of 0.5 starts the
    // text with "50 %"; the decibels follow with one decimal.
    const float gain = volume->get_gain();
    //: Volume value: the percentage, then the gain in decibels
    return QCoreApplication::translate("ToolkitAccessible", "%1 (%2 dB)")
        .arg(percent_text(std::lround(gain * 100.0f)), QString::number(ViewVolumeControls::gain_to_db(gain), 'f', 1));
}

// The parameter group whose open/close triangle `button` is, or null.
ViewClosableParams* group_of_triangle(QWidget* button)
{
    // Being a picture button inside a group is not enough: the pointer comparison keeps the
    // group's other buttons from taking on its name and state.
    auto* group = qobject_cast<ViewClosableParams*>(button->parentWidget());
    return group && group->arrowButton == button ? group : nullptr;
}

void group_state(const ViewClosableParams* group, State& s)
{
    // A group that cannot be closed gets none of the three states; marking it as expanded would
    // suggest that it can be collapsed.
    if (!group->closable)
        return;
    s.expandable = true;
    s.expanded = !group->closed;
    s.collapsed = group->closed;
}

Range slider_range(QWidget* w)
{
    const auto* slider = as<ViewSlider>(w);
    // An int32_t fits a double exactly, so nothing is lost on the way out.
    return {double(slider->get_value()), double(slider->get_minimum()), double(slider->get_maximum()), 1.0};
}

// The range is widened to double before the subtraction, which keeps the step exact enough and
// free of float overflow. A range from 0 to 2 gives a step of 0.02.
Range float_slider_range(QWidget* w)
{
    const auto* slider = as<ViewSliderFloat>(w);
    // The keys and the wheel step by a hundredth of the range.
    return {slider->get_value(), slider->get_minimum(), slider->get_maximum(),
            (double(slider->get_maximum()) - slider->get_minimum()) / 100.0};
}

// Sends the target a mouse move with no button down, as if the pointer had come to the point,
// which is in the target's coordinates. sendEvent() delivers it before returning and takes no
// ownership, so the event can live on the stack.
void send_move(QWidget* target, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(target->mapToGlobal(point)), Qt::NoButton,
                     Qt::NoButton, QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(target, &move);
}

QString time_text(QWidget* w)
{
    const auto* time = as<ViewEditableTimeSpendTotal>(w);
    return time->currentLabel->fullText + QLatin1Char(' ') + time->totalLabel->fullText;
}

// A loudness meter's readings are its parts, in the order of ViewLoudnessMeter::Reading.
Range loudness_range_of(QWidget* w, int part)
{
    const auto* meter = as<ViewLoudnessMeter>(w);
    const auto which = ViewLoudnessMeter::Reading(part);
    // The scale runs from twice its size below the target to once above it. With a target of -23
    // and a scale of 9 that is -41 to -14.
    const double top = double(meter->scale());
    double low = meter->target() - 2.0 * top;
    double high = meter->target() + top;
    // A loudness range is a spread and not a level, so it starts at 0 and ignores the target. It
    // covers the same length as the other readings: 27 for a scale of 9.
    if (which == ViewLoudnessMeter::LoudnessRange) {
        low = 0.0;
        high = 3.0 * top;
    } else if (which == ViewLoudnessMeter::TruePeak) {
        low = -60.0;
        high = ViewLoudnessMeter::maxTruePeakLimit;
    }
    // Silence is reported as an infinite reading, which a tool cannot place on a scale; the clamp
    // moves minus infinity to the low end. The part's text says "No signal" in that case.
    return {std::clamp(meter->reading(which), low, high), low, high, 0.0};
}

// The meter's reset is no click on the meter itself: an action of its own, offered by name.
const QString& reset_action()
{
    // Static because Action::name returns a reference, which must stay valid after the call.
    static const QString name = QStringLiteral("Reset");
    return name;
}

// A map, not a hash: the entries are filled through references that later insertions must not move.
std::map<QString, Kind> make_kinds()
{
    std::map<QString, Kind> kinds;

    // The key must be the class name that Qt hands to the factory. After renaming a widget class
    // without changing its key, lookups would miss the entry and end at a base class or at Qt's
    // default.
    Kind& label = kinds[QStringLiteral("ViewLabel")];
    label.role = QAccessible::StaticText;
    label.name = [](QWidget* w) { return as<ViewLabel>(w)->wholeText(); };
    // A label that stands for a control (a line of a list) can be pressed.
    label.actions = {{&QAccessibleActionInterface::pressAction}};
    // Asked each time, so an ordinary label offers no press action while a label made pressable
    // does.
    label.offersActions = [](QWidget* w) { return KeyboardFocus::is_pressable(w); };

    Kind& textButton = kinds[QStringLiteral("ViewBtnText")];
    textButton.role = QAccessible::Button;
    // The shared function casts to ViewLabel, so this is valid only as long as ViewBtnText derives
    // from it.
    textButton.name = label.name;
    textButton.state = [](QWidget* w, State& s) { s.disabled |= !as<ViewBtnText>(w)->enabled; };
    textButton.actions = {{&QAccessibleActionInterface::pressAction}};

    Kind& pictureButton = kinds[QStringLiteral("ViewBtnImage")];
    pictureButton.role = QAccessible::Button;
    pictureButton.name = [](QWidget* w) {
        // The triangle of a parameter group is named after the group.
        if (w->toolTip().isEmpty())
            if (const ViewClosableParams* group = group_of_triangle(w))
                return group->titleLabel->fullText;
        // Reached also with an empty tooltip outside a group; the name search then goes on to a
        // label or Qt's default.
        return w->toolTip();
    };
    pictureButton.state = [](QWidget* w, State& s) {
        s.disabled |= !as<ViewBtnImage>(w)->enabled;
        // The triangle reports the open or closed state of its group as well, since it is the
        // control that changes it.
        if (const ViewClosableParams* group = group_of_triangle(w))
            group_state(group, s);
    };
    pictureButton.actions = {{&QAccessibleActionInterface::pressAction}};

    Kind& picture = kinds[QStringLiteral("View_SimpleImage")];
    picture.role = QAccessible::Graphic;
    picture.name = [](QWidget* w) { return w->toolTip(); };

    Kind& link = kinds[QStringLiteral("ViewFileLink")];
    link.role = QAccessible::Link;
    link.name = [](QWidget* w) { return as<ViewFileLink>(w)->label->fullText; };
    // The name is the text of the link's label; the path is left to the description.
    link.description = [](QWidget* w) { return as<ViewFileLink>(w)->path; };
    link.state = [](QWidget*, State& s) { s.linked = true; };
    link.actions = {{&QAccessibleActionInterface::pressAction}};

    Kind& tab = kinds[QStringLiteral("ViewTab")];
    tab.role = QAccessible::PageTab;
    tab.name = [](QWidget* w) { return as<ViewTab>(w)->text; };
    tab.state = [](QWidget* w, State& s) {
        s.selectable = true;
        s.selected = as<ViewTab>(w)->selected;
    };
    tab.actions = {{&QAccessibleActionInterface::pressAction}};

    Kind& tabButton = kinds[QStringLiteral("ViewTabBtn")];
    tabButton.role = QAccessible::PageTab;
    tabButton.name = [](QWidget* w) { return as<ViewTabBtn>(w)->selectedLabel->fullText; };
    tabButton.state = [](QWidget* w, State& s) {
        s.selectable = true;
        s.selected = as<ViewTabBtn>(w)->selected;
    };
    tabButton.actions = {{&QAccessibleActionInterface::pressAction}};

    // Entries that set only a role leave name, state and children to Qt's widget defaults.
    kinds[QStringLiteral("ViewTabAndContent")].role = QAccessible::PageTabList;

    Kind& combo = kinds[QStringLiteral("ViewComboboxBase")];
    combo.role = QAccessible::ComboBox;
    combo.name = [](QWidget* w) { return as<ViewComboboxBase>(w)->label->fullText; };
    // The label serves as both name and value. When the owner sets an accessible name, that
    // replaces the name only, and the label's text is still read as the value.
    combo.value = combo.name;
    combo.state = [](QWidget* w, State& s) {
        s.hasPopup = true;
        s.disabled |= !as<ViewComboboxBase>(w)->enabled;
    };
    combo.actions = {{&QAccessibleActionInterface::pressAction}};

    Kind& group = kinds[QStringLiteral("ViewClosableParams")];
    group.role = QAccessible::Grouping;
    group.name = [](QWidget* w) { return as<ViewClosableParams>(w)->titleLabel->fullText; };
    group.state = [](QWidget* w, State& s) { group_state(as<ViewClosableParams>(w), s); };
    // The press goes to the arrow button, not to the group, which is the default target when an
    // action has no function.
    group.actions = {{&QAccessibleActionInterface::toggleAction,
                      [](QWidget* w) { press(as<ViewClosableParams>(w)->arrowButton); }}};
    group.offersActions = [](QWidget* w) { return as<ViewClosableParams>(w)->closable; };

    kinds[QStringLiteral("ViewBarInsertScroll")].role = QAccessible::Separator;

    Kind& slider = kinds[QStringLiteral("ViewSlider")];
    slider.role = QAccessible::Slider;
    // The slider of a volume strip goes by the name its owner or a label gives the strip.
    slider.name = [](QWidget* w) {
        QWidget* strip = qobject_cast<ViewVolumeControls*>(w->parentWidget());
        // An empty result lets the search go on with a label that names the slider itself.
        if (!strip)
            return QString();
        if (!strip->accessibleName().isEmpty())
            return strip->accessibleName();
        const QLabel* label = label_of(strip);
        return label ? label_name(label) : QString();
    };
    slider.value = [](QWidget* w) {
        // The slider of a volume strip is in percent.
        if (const auto* volume = qobject_cast<ViewVolumeControls*>(w->parentWidget()))
            return volume_text(volume);
        return QString::number(as<ViewSlider>(w)->get_value());
    };
    slider.range = &slider_range;
    slider.setValue = [](QWidget* w, double v) {
        const Range r = slider_range(w);
        // Rounding and clamping happen in double, before the cast, so that a huge number cannot
        // overflow the integer. For a range of 0 to 100, 42.6 becomes 43 and 250 becomes 100.
        as<ViewSlider>(w)->user_changed(static_cast<int32_t>(std::clamp(std::round(v), r.minimum, r.maximum)));
    };

    Kind& floatSlider = kinds[QStringLiteral("ViewSliderFloat")];
    floatSlider.role = QAccessible::Slider;
    // Six significant digits hide the rounding noise of a float: 0.1 reads "0.1" rather than
    // "0.100000001".
    floatSlider.value = [](QWidget* w) { return QString::number(as<ViewSliderFloat>(w)->get_value(), 'g', 6); };
    floatSlider.range = &float_slider_range;
    floatSlider.setValue = [](QWidget* w, double v) {
        const Range r = float_slider_range(w);
        // Clamped but not rounded, so a tool can set values between the steps.
        as<ViewSliderFloat>(w)->user_changed(static_cast<float>(std::clamp(v, r.minimum, r.maximum)));
    };

    Kind& volume = kinds[QStringLiteral("ViewVolumeControls")];
    volume.role = QAccessible::Grouping;
    volume.name = [](QWidget*) { return QCoreApplication::translate("ToolkitAccessible", "Volume"); };
    // The strip gives its value as text only; the value interface for reading and setting the
    // number is that of the slider inside it.
    volume.value = [](QWidget* w) { return volume_text(as<ViewVolumeControls>(w)); };

    Kind& muteSolo = kinds[QStringLiteral("ViewBtnMuteSolo")];
    muteSolo.role = QAccessible::Button;
    muteSolo.name = [](QWidget* w) {
        return as<ViewBtnMuteSolo>(w)->is_solo() ? QCoreApplication::translate("ViewBtnMuteSolo", "S")
                                                 : QCoreApplication::translate("ViewBtnMuteSolo", "M");
    };
    // The name is a single letter, so the description says what the button does and for which
    // channel.
    muteSolo.description = [](QWidget* w) {
        const auto* button = as<ViewBtnMuteSolo>(w);
        return (button->is_solo() ? QCoreApplication::translate("ToolkitAccessible", "Solo channel %1") : QCoreApplication::translate("ToolkitAccessible", "Mute channel %1"))
            .arg(button->channel_number());
    };
    muteSolo.state = [](QWidget* w, State& s) {
        const auto* button = as<ViewBtnMuteSolo>(w);
        s.checkable = true;
        s.checked = button->is_on();
        s.disabled |= !button->is_enabled();
    };
    muteSolo.actions = {{&QAccessibleActionInterface::toggleAction}};

    kinds[QStringLiteral("ViewBtnRunPauseStopProcess")].role = QAccessible::Grouping;

    Kind& bar = kinds[QStringLiteral("ViewProgress")];
    bar.role = QAccessible::ProgressBar;
    // The bar inside a task's progress bar goes by the task's name.
    bar.name = [](QWidget* w) {
        QWidget* task = qobject_cast<ViewTaskProgressBar*>(w->parentWidget());
        // Asks the parent's interface for its name, so the owner's name and label rules of the
        // task bar apply here too. A bar with another parent gets an empty name and is searched
        // for in the usual way.
        return task ? QAccessible::queryAccessibleInterface(task)->text(QAccessible::Name) : QString();
    };
    bar.range = [](QWidget* w) {
        // Rounded like the text below, so number and text agree: a fraction of 0.375 gives 38 in
        // both.
        return Range{std::round(double(as<ViewProgress>(w)->get_fraction()) * 100.0), 0, 100, 1};
    };
    bar.value = [](QWidget* w) { return percent_text(std::lround(as<ViewProgress>(w)->get_fraction() * 100.0f)); };

    Kind& taskBar = kinds[QStringLiteral("ViewTaskProgressBar")];
    taskBar.role = QAccessible::ProgressBar;
    taskBar.range = [](QWidget* w) { return Range{double(as<ViewTaskProgressBar>(w)->get_percent()), 0, 100, 1}; };
    taskBar.value = [](QWidget* w) { return percent_text(long(as<ViewTaskProgressBar>(w)->get_percent())); };

    Kind& clip = kinds[QStringLiteral("ViewAudioMeterRedClip")];
    clip.role = QAccessible::Indicator;
    //: Accessible name of the clip indicator of an audio meter
    clip.name = [](QWidget*) { return QCoreApplication::translate("ToolkitAccessible", "Clip"); };
    clip.value = [](QWidget* w) {
        const auto* meter = as<ViewAudioMeterRedClip>(w);
        // An inactive light counts as not clipping, even if it still holds a clip.
        return meter->is_active() && meter->is_clipped() ? QCoreApplication::translate("ToolkitAccessible", "Clipping")
                                                            : QCoreApplication::translate("ToolkitAccessible", "No clipping");
    };

    Kind& meter = kinds[QStringLiteral("ViewLevelMeter")];
    meter.role = QAccessible::Grouping;
    meter.name = [](QWidget*) { return QCoreApplication::translate("ToolkitAccessible", "Level meter"); };
    meter.description = [](QWidget* w) {
        const auto* levels = as<ViewLevelMeter>(w);
        QStringList clipping;
        // Channels are counted from 0 in the code and from 1 in the text: clips on channels 0 and
        // 2 read "Clipping on channel 1, 3".
        for (int c = 0; c < levels->channel_count(); ++c)
            if (levels->clipped(c))
                clipping << QString::number(c + 1);
        return clipping.isEmpty() ? QCoreApplication::translate("ToolkitAccessible", "No clipping")
                                  : QCoreApplication::translate("ToolkitAccessible", "Clipping on channel %1").arg(clipping.join(QStringLiteral(", ")));
    };
    meter.parts.role = QAccessible::ProgressBar;
    meter.parts.count = [](QWidget* w) { return as<ViewLevelMeter>(w)->channel_count(); };
    meter.parts.name = [](QWidget*, int c) { return QCoreApplication::translate("ToolkitAccessible", "Channel %1").arg(c + 1); };
    meter.parts.value = [](QWidget* w, int c) {
        const auto* levels = as<ViewLevelMeter>(w);
        // A bar resting at the floor says only that the level is no higher than that. With a floor
        // of -60, a bar at -59.9 reads "-59.9 dB" and one at -60 reads "Below -60 dB".
        const float floor = levels->ballistics().floorDb;
        const float db = levels->bar_db(c);
        //: A channel's level; below the meter's floor the level is given as "Below <floor> dB"
        return db > floor ? QCoreApplication::translate("ToolkitAccessible", "%1 dB").arg(double(db), 0, 'f', 1)
                          : QCoreApplication::translate("ToolkitAccessible", "Below %1 dB").arg(double(floor));
    };
    meter.parts.description = [](QWidget* w, int c) {
        return as<ViewLevelMeter>(w)->clipped(c) ? QCoreApplication::translate("ToolkitAccessible", "Clipping") : QCoreApplication::translate("ToolkitAccessible", "No clipping");
    };
    meter.parts.rect = [](QWidget* w, int c) {
        const auto* levels = as<ViewLevelMeter>(w);
        // Covers both the bar and its clip light, so a point on either one leads to the channel.
        return levels->bar_rect(c).united(levels->clip_rect(c));
    };
    meter.parts.range = [](QWidget* w, int c) {
        const auto* levels = as<ViewLevelMeter>(w);
        return Range{levels->bar_db(c), levels->ballistics().floorDb, ViewLevelMeter::topDb, 0.0};
    };
    // Pressing a channel does what a click on its clip light does.
    meter.parts.press = [](QWidget* w, int c) {
        KeyboardFocus::send_press(w, as<ViewLevelMeter>(w)->clip_rect(c).center());
    };

    Kind& loudness = kinds[QStringLiteral("ViewLoudnessMeter")];
    loudness.role = QAccessible::Grouping;
    loudness.name = [](QWidget*) { return QCoreApplication::translate("ToolkitAccessible", "Loudness meter"); };
    loudness.description = [](QWidget* w) {
        const auto* meter = as<ViewLoudnessMeter>(w);
        //: The loudness meter's target (LUFS) and whether a true peak went over its limit (dBTP)
        return (meter->is_over_limit() ? QCoreApplication::translate("ToolkitAccessible", "Target %1 LUFS, true peak over %2 dBTP")
                                       : QCoreApplication::translate("ToolkitAccessible", "Target %1 LUFS, true peak within %2 dBTP"))
            .arg(meter->target())
            .arg(meter->truePeakLimit());
    };
    // The action presses the reset button, because a press on the meter itself would not be the
    // same thing.
    loudness.actions = {{&reset_action, [](QWidget* w) { press(as<ViewLoudnessMeter>(w)->reset_button()); }}};
    loudness.parts.role = QAccessible::Indicator;
    // Parts are numbered by the enumerators, so TruePeak has to stay the last one; a reading added
    // after it would not be counted.
    loudness.parts.count = [](QWidget*) { return int(ViewLoudnessMeter::TruePeak) + 1; };
    loudness.parts.name = [](QWidget*, int part) {
        switch (ViewLoudnessMeter::Reading(part)) {
        case ViewLoudnessMeter::Momentary: return QCoreApplication::translate("ToolkitAccessible", "Momentary loudness");
        case ViewLoudnessMeter::ShortTerm: return QCoreApplication::translate("ToolkitAccessible", "Short-term loudness");
        case ViewLoudnessMeter::Integrated: return QCoreApplication::translate("ToolkitAccessible", "Integrated loudness");
        case ViewLoudnessMeter::LoudnessRange: return QCoreApplication::translate("ToolkitAccessible", "Loudness range");
        case ViewLoudnessMeter::TruePeak: return QCoreApplication::translate("ToolkitAccessible", "True peak");
        }
        // Reached only for an index outside the enumerators listed above.
        return QString();
    };
    loudness.parts.value = [](QWidget* w, int part) {
        const auto* meter = as<ViewLoudnessMeter>(w);
        const auto which = ViewLoudnessMeter::Reading(part);
        //: A loudness reading during silence, or before anything was measured
        return std::isinf(meter->reading(which)) ? QCoreApplication::translate("ToolkitAccessible", "No signal")
                                                 : meter->reading_text(which);
    };
    loudness.parts.description = [](QWidget* w, int part) {
        // The limit applies to the true peak alone; the other readings have nothing to say here.
        if (part != ViewLoudnessMeter::TruePeak)
            return QString();
        return as<ViewLoudnessMeter>(w)->is_over_limit() ? QCoreApplication::translate("ToolkitAccessible", "Over the limit")
                                                         : QCoreApplication::translate("ToolkitAccessible", "Within the limit");
    };
    loudness.parts.rect = [](QWidget* w, int part) {
        return as<ViewLoudnessMeter>(w)->reading_rect(ViewLoudnessMeter::Reading(part));
    };
    loudness.parts.range = &loudness_range_of;

    Kind& swatch = kinds[QStringLiteral("ViewParamsColor")];
    swatch.role = QAccessible::Button;
    swatch.name = [](QWidget*) { return QCoreApplication::translate("ToolkitAccessible", "Colour"); };
    swatch.value = [](QWidget* w) { return as<ViewParamsColor>(w)->currentColor.name(); };
    swatch.actions = {{&QAccessibleActionInterface::pressAction}};

    kinds[QStringLiteral("ViewItemsSubMenu")].role = QAccessible::PopupMenu;

    Kind& menuRow = kinds[QStringLiteral("ViewItemMenu")];
    menuRow.role = QAccessible::MenuItem;
    menuRow.name = [](QWidget* w) { return as<ViewItemMenu>(w)->label->fullText; };
    menuRow.state = [](QWidget* w, State& s) {
        const auto* row = as<ViewItemMenu>(w);
        s.disabled |= !row->enabled;
        // A row without a mark is reported as not checkable, rather than as an unchecked one.
        s.checkable = row->checkMark != nullptr;
        s.checked = row->checkMark != nullptr;
        s.hasPopup = row->hasSubmenu;
        s.hotTracked = row->is_highlighted();
        // Overrides Qt's own answer: the highlighted row counts as the focused one, so that a tool
        // follows the highlight through the menu.
        s.focused = row->is_highlighted();
    };
    // A press chooses a row; a row with a submenu opens it, as the pointer over it does.
    menuRow.actions = {{&QAccessibleActionInterface::pressAction, [](QWidget* w) {
        auto* row = as<ViewItemMenu>(w);
        // The events go to the menu and not to the row. The row's geometry is already in the
        // menu's coordinates: a row at (0, 24) sized 120 x 24 is hit at (59, 35).
        QWidget* menu = row->parentWidget();
        if (row->hasSubmenu)
            send_move(menu, row->geometry().center());
        else
            KeyboardFocus::send_press(menu, row->geometry().center());
    }}};

    Kind& time = kinds[QStringLiteral("ViewEditableTimeSpendTotal")];
    time.role = QAccessible::Clock;
    time.name = &time_text;
    time.value = [](QWidget* w) {
        // The value repeats the times and adds the display mode in brackets, which the name leaves
        // out.
        return QStringLiteral("%1 (%2)").arg(time_text(w), as<ViewEditableTimeSpendTotal>(w)->display_mode_name());
    };
    time.actions = {{&QAccessibleActionInterface::pressAction}};

    Kind& item = kinds[QStringLiteral("CustomItem")];
    item.role = QAccessible::CheckBox;
    item.name = [](QWidget* w) { return as<CustomItem>(w)->label->fullText; };
    item.state = [](QWidget* w, State& s) {
        s.checkable = true;
        s.checked = as<CustomItem>(w)->checked;
    };
    item.actions = {{&QAccessibleActionInterface::toggleAction}};

    Kind& checkbox = kinds[QStringLiteral("ViewCheckbox")];
    checkbox.role = QAccessible::CheckBox;
    checkbox.name = [](QWidget* w) {
        const ViewLabel* text = as<ViewCheckbox>(w)->label;
        // A checkbox may have no label; the empty name then sends the search on to a label beside
        // it.
        return text ? text->fullText : QString();
    };
    checkbox.state = [](QWidget* w, State& s) {
        const auto* box = as<ViewCheckbox>(w);
        s.checkable = true;
        // A partly checked box reports only the mixed state, even when its checked flag is set, so
        // the two are never announced together.
        s.checked = box->checked && !box->partiallyChecked;
        s.checkStateMixed = box->partiallyChecked;
        s.disabled |= !box->enabled;
    };
    checkbox.actions = {{&QAccessibleActionInterface::toggleAction}};

    Kind& row = kinds[QStringLiteral("ViewItemReorganisable")];
    row.role = QAccessible::ListItem;
    row.state = [](QWidget* w, State& s) {
        s.selectable = true;
        s.selected = as<ViewItemReorganisable>(w)->selected;
    };
    row.actions = {{&QAccessibleActionInterface::pressAction}};
    // Copies the finished entry and then adds a name to the copy. Changes made to row after this
    // line would not carry over, and the copied state function still casts to
    // ViewItemReorganisable, so the labelled row must derive from it.
    Kind& labelRow = kinds[QStringLiteral("ViewItemLabelReorganisable")] = row;
    labelRow.name = [](QWidget* w) { return as<ViewItemLabelReorganisable>(w)->label->fullText; };

    for (const char* list : {"ViewListLabel", "ViewListCheckbox", "ViewDragAndDropFilesList"})
        kinds[QString::fromLatin1(list)].role = QAccessible::List;

    // A local template that is copied into one entry per class below. SpinBoxKeys::of() gives one
    // way to reach integer and floating-point boxes alike; its result is used untested, so each
    // class in that list has to provide it.
    Kind spinBox;
    spinBox.role = QAccessible::SpinBox;
    spinBox.value = [](QWidget* w) { return SpinBoxKeys::of(w)->value_text(); };
    spinBox.range = [](QWidget* w) {
        const SpinBoxKeys::Values v = SpinBoxKeys::of(w)->values();
        return Range{v.value, v.minimum, v.maximum, 1.0};
    };
    spinBox.setValue = [](QWidget* w, double v) { SpinBoxKeys::of(w)->enter_value(v); };
    spinBox.inner = [](QWidget* w) { return SpinBoxKeys::of(w)->entry_widget(); };
    spinBox.actions = {{&QAccessibleActionInterface::increaseAction, [](QWidget* w) { SpinBoxKeys::of(w)->step(+1); }},
                       {&QAccessibleActionInterface::decreaseAction, [](QWidget* w) { SpinBoxKeys::of(w)->step(-1); }}};
    for (const char* box : {"ViewSpinBoxFloat", "ViewSpinBoxInt", "ViewSpinBoxFloatEval", "ViewSpinBoxIntEval"})
        kinds[QString::fromLatin1(box)] = spinBox;

    return kinds;
}

const std::map<QString, Kind>& kinds()
{
    // Built on the first lookup and const from then on. The interfaces keep references to its
    // entries, which stay valid because nothing is inserted later and the table lasts until the
    // program ends.
    static const std::map<QString, Kind> table = make_kinds();
    return table;
}

QAccessibleInterface* toolkit_factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Null tells Qt that this factory has nothing to offer, and it goes on looking elsewhere.
    if (!widget)
        return nullptr;
    const auto found = kinds().find(className);
    // The caller, Qt, takes over the new interface; the entry is passed by reference and remains
    // in the table.
    return found == kinds().end() ? nullptr : new ToolkitInterface(widget, found->second);
}

// Registered when the library is loaded, before any widget can be asked for.
[[maybe_unused]] const bool factoryInstalled = [] {
    // Runs during static initialisation and only stores a function pointer; the table itself waits
    // for the first lookup. The returned value exists just to give the constant an initialiser.
    QAccessible::installFactory(&toolkit_factory);
    return true;
}();

}  // namespace

namespace ToolkitAccessible {

namespace {
// Null in normal running. Once set, it receives the events in place of Qt.
QAccessible::UpdateHandler testListener = nullptr;
}  // namespace

void listen_for_tests(QAccessible::UpdateHandler listener)
{
    // Stays in force until replaced; passing null gives the events back to Qt.
    testListener = listener;
}

void send(QAccessibleEvent& event)
{
    // The listener is called even when no assistive tool is active, so tests need none. Without a
    // listener, an inactive Qt means the event is dropped.
    if (testListener)
        testListener(&event);
    else if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

QWidget* form_field_of(const QLabel* label)
{
    QWidget* parent = label->parentWidget();
    QFormLayout* form = parent ? form_holding(parent->layout(), label) : nullptr;
    if (!form)
        return nullptr;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::SpanningRole;
    form->getWidgetPosition(const_cast<QLabel*>(label), &row, &role);
    // Only a label in the label column names a field; one that sits in the field column or spans
    // the row gives null. The item is missing when the row has no field.
    QLayoutItem* item = role == QFormLayout::LabelRole ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
    // Null as well when the field is a layout rather than a single widget.
    return item ? item->widget() : nullptr;
}

void value_changed(QObject* widget, const QVariant& value)
{
    // Spares building the event when nobody would receive it; send() applies the same conditions
    // again.
    if (!QAccessible::isActive() && !testListener)
        return;
    QAccessibleValueChangeEvent event(widget, value);
    send(event);
}

void popup_changed(QObject* menu, bool opened)
{
    // Start and end belong together: a menu that announced its opening should announce its closing
    // too, or a tool keeps treating it as open.
    QAccessibleEvent event(menu, opened ? QAccessible::PopupMenuStart : QAccessible::PopupMenuEnd);
    send(event);
}

void description_changed(QObject* widget)
{
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    send(event);
}

void state_changed(QObject* widget, Changed what)
{
    if (!QAccessible::isActive() && !testListener)
        return;
    // The flags mark which states have changed, not what they are now; a tool reads the new values
    // from state().
    State changed;
    switch (what) {
    case Changed::Selected:
        changed.selected = true;
        break;
    case Changed::Checked:
        changed.checked = true;
        break;
    case Changed::Expanded:
        // Both flags are marked because group_state() sets them as opposites, so one never changes
        // without the other.
        changed.expanded = true;
        changed.collapsed = true;
        break;
    }
    QAccessibleStateChangeEvent event(widget, changed);
    send(event);
}

}  // namespace ToolkitAccessible
