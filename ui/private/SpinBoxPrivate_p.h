#pragma once

#include "ChangeNotice_p.h"
#include "RangeRequest_p.h"
#include "SpinBoxLogic_p.h"
#include "ViewBtnImage_p.h"
#include "ViewTextEntry_p.h"

#include <QObject>
#include <QResizeEvent>
#include <QSize>
#include <optional>

class QIntValidator;
class QMouseEvent;
class QWidget;

// The state and the Qt side of the four spin boxes, for one value type: the behaviour of
// SpinBoxLogic, the property writes (a range written one value at a time, a value written before
// the range that holds it), the change signals of the Qt properties and the geometry. Each box
// forwards its calls here and names, once in its constructor, the signals it reports with.
template <typename T>
class SpinBoxPrivate final : private ViewTextEntryPrivate::Listener, private ViewBtnImagePrivate::Listener
{
public:
    using Range = typename RangeRequest<T>::Values;

    SpinBoxPrivate(QWidget* box, QRect geometry, SpinBoxKind kind);
    ~SpinBoxPrivate();
    SpinBoxPrivate(const SpinBoxPrivate&) = delete;
    SpinBoxPrivate& operator=(const SpinBoxPrivate&) = delete;

    // Given the box: plain function pointers, a quarter of the room of a std::function each.
    using Report = void (*)(QWidget* box);

    // Has the entry, the arrows and the scrub tell the box, then applies the constructor's
    // values. `report` emits the box's own change signal (arrows, ends of edits, scrubs);
    // `reportReset`, when given, the signal that follows an Alt reset on the entry. The Qt signal
    // valueChanged comes just before either, once per change.
    template <class Box>
    void attach(Box* box, Report report, Report reportReset, T defaultValue, T minimum, T maximum)
    {
        ViewTextEntryPrivate::get(logic.parts.entry)->listener = this;
        ViewBtnImagePrivate::get(logic.parts.upButton)->listener = this;
        ViewBtnImagePrivate::get(logic.parts.downButton)->listener = this;
        logic.connect_scrub(box, [this] { user_changed(); });
        reportChange = report;
        reportDefault = reportReset;
        emitValue = [](QWidget* b, T v) { emit static_cast<Box*>(b)->valueChanged(v); };
        emitRange = [](QWidget* b, RangeField which, T v) {
            auto* spinBox = static_cast<Box*>(b);
            if (which == RangeField::Minimum)
                emit spinBox->minimumChanged(v);
            else if (which == RangeField::Maximum)
                emit spinBox->maximumChanged(v);
            else
                emit spinBox->defaultValueChanged(v);
        };
        set_all_values(defaultValue, minimum, maximum);
        valueNotice.prime(logic.value);
    }

    // The boxes' own calls.
    void set_all_values(T defaultValue, T minimum, T maximum);
    bool set_value(T value);
    bool set_to_default_value();
    void set_blank_display(bool blank);
    void step_by(int direction);
    void end_edit();
    void entry_clicked(Qt::KeyboardModifiers flags);
    void pressed(const QMouseEvent* event);

    // The Qt properties: what the getters read, and the writes.
    T value() const { return logic.value; }
    T shown(RangeField which) const;
    void write_value(T value);
    void write_range(RangeField which, T number);

    QSize size_hint() const;
    QSize minimum_size_hint() const;
    void resized(QSize size);

    SpinBoxLogic<T> logic;

private:
    // The entry's press and end of edit, as the box's slots of the same names take them.
    void entry_pressed(Qt::KeyboardModifiers flags) override { entry_clicked(flags); }
    void entry_edit_ended() override { end_edit(); }
    // An arrow's click, as the box's act_btn_up and act_btn_down take it.
    void button_clicked(ViewBtnImage* arrow) override { step_by(arrow == logic.parts.upButton ? +1 : -1); }

    Range applied() const { return {logic.minimum, logic.maximum, logic.defaultValue}; }
    Range shown_range() const { return rangeRequest.shown(applied()); }
    bool apply(const Range& range);
    void user_changed();
    void notify_value();
    void notify_range(const Range& before);
    bool follows_size() const;

    QWidget* const box;
    const SpinBoxKind kind;
    const QSize builtSize;
    const bool builtWhole;  // the constructor's geometry holds the entry and the arrows
    QIntValidator* intValidator = nullptr;  // plain whole-number boxes, once a range is accepted

    Report reportChange = nullptr;
    Report reportDefault = nullptr;
    void (*emitValue)(QWidget* box, T value) = nullptr;
    void (*emitRange)(QWidget* box, RangeField which, T value) = nullptr;

    RangeRequest<T> rangeRequest;
    ChangeNotice<T> valueNotice;
    // A value written through the property before the range that holds it (a form writes
    // properties in its own order): applied, and applied again, as range writes allow, until
    // the value is moved another way.
    std::optional<T> requested;
};

extern template class SpinBoxPrivate<float>;
extern template class SpinBoxPrivate<int32_t>;

// The public calls that every spin box forwards as they are, defined once for the four classes
// (Box, with its value type T).
#define OSTREVANE_SPIN_BOX_FORWARDS(Box, T)                                                                         \
    Box::~Box() = default;                                                                                          \
    void Box::set_all_values(T defaultValue, T minimum, T maximum)                                                  \
    {                                                                                                               \
        d->set_all_values(defaultValue, minimum, maximum);                                                          \
    }                                                                                                               \
    bool Box::set_value(T value) { return d->set_value(value); }                                                    \
    bool Box::set_to_default_value() { return d->set_to_default_value(); }                                          \
    void Box::refresh_display() { d->logic.refresh_display(); }                                                     \
    T Box::get_value() const { return d->value(); }                                                                 \
    void Box::set_blank_display(bool blank) { d->set_blank_display(blank); }                                        \
    T Box::value() const { return d->value(); }                                                                     \
    T Box::minimum() const { return d->shown(RangeField::Minimum); }                                                \
    T Box::maximum() const { return d->shown(RangeField::Maximum); }                                                \
    T Box::defaultValue() const { return d->shown(RangeField::Default); }                                           \
    void Box::setMinimum(T minimum) { d->write_range(RangeField::Minimum, minimum); }                               \
    void Box::setMaximum(T maximum) { d->write_range(RangeField::Maximum, maximum); }                               \
    void Box::setDefaultValue(T defaultValue) { d->write_range(RangeField::Default, defaultValue); }                \
    QSize Box::sizeHint() const { return d->size_hint(); }                                                          \
    QSize Box::minimumSizeHint() const { return d->minimum_size_hint(); }                                           \
    void Box::act_btn_up() { d->step_by(+1); }                                                                      \
    void Box::act_btn_down() { d->step_by(-1); }                                                                    \
    void Box::entry_end_edit() { d->end_edit(); }                                                                   \
    void Box::ViewTextEntry_Clic(uint32_t, Qt::KeyboardModifiers flags) { d->entry_clicked(flags); }                \
    void Box::setValue(T value) { d->write_value(value); }                                                          \
    void Box::mousePressEvent(QMouseEvent* event) { d->pressed(event); }                                            \
    void Box::resizeEvent(QResizeEvent* event)                                                                      \
    {                                                                                                               \
        QWidget::resizeEvent(event);                                                                                \
        d->resized(event->size());                                                                                  \
    }

// What the two evaluating spin boxes add.
#define OSTREVANE_EVALUATING_SPIN_BOX_FORWARDS(Box)                                                                 \
    void Box::set_clear_on_click(bool clear) { d->logic.clearOnClick = clear; }                                     \
    void Box::setSenderTag(uint32_t tag)                                                                            \
    {                                                                                                               \
        if (tag == senderTag)                                                                                       \
            return;                                                                                                 \
        senderTag = tag;                                                                                            \
        emit senderTagChanged(tag);                                                                                 \
    }
