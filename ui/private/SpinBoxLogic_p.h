#pragma once

#include "ScrubGesture_p.h"
#include "SpinBoxMessages_p.h"
#include "SpinBoxParts_p.h"

#include <QRect>
#include <QString>
#include <cstdint>

class ExprEvaluate;
class QWidget;

// What the spin boxes share, for one value type (float or int32_t): the range, default and value
// with their checks and log lines, the display, the arrow steps and the end of an edit, typed or
// evaluated. SpinBoxPrivate holds it and adds the Qt side.
template <typename T>
class SpinBoxLogic
{
public:
    SpinBoxLogic(QWidget* box, QRect geometry, const SpinBoxMessages& messages, SpinBoxKind kind);

    SpinBoxParts parts;
    ExprEvaluate* const evaluator;  // a Qt child of the box; null for a plain spin box

    // Stored only once checked; until then the widget holds these.
    T minimum = 0;
    T maximum = 1;
    T defaultValue = 0;
    T value = 0;
    static constexpr T step = 1;
    bool blankDisplay = false;  // an evaluating spin box clears it on every accepted value
    bool clearOnClick = false;  // evaluating only: a click empties the entry until the next edit
    T announced = 0;            // the value assistive tools were last told of

    // Checks and stores the range and the default; true when the default was stored, in which
    // case the value is the default and the display is refreshed.
    bool set_all_values(T newDefault, T newMinimum, T newMaximum);
    bool set_value(T newValue);
    bool set_to_default_value();
    void refresh_display();
    QString value_text() const;

    // One step up (+1) or down (-1); a step that would leave the range is refused and logged.
    void step_by(int direction);

    // The end of an edit of a plain number: an empty or unreadable text gives the default, a
    // number is clamped to the range.
    void end_typed_edit();

    // The end of an edit of an expression: an evaluation error keeps the value, an out-of-range
    // result or an empty text gives the default.
    void end_evaluated_edit();

    // A press on the entry of an evaluating spin box: Alt resets the value and forgets the
    // expression (true is returned, for the reset signal); otherwise the entry is focused and shows
    // the last expression for editing.
    bool evaluated_entry_click(Qt::KeyboardModifiers flags);

    // Dragging on the entry to change the value. Each box reports a scrubbed value as its arrows
    // do, through `report`, and passes the start and the end of the gesture on as its own signals.
    // Made when the entry first meets the pointer or the focus (see SpinBoxKeys): a box that is
    // never hovered, pressed or focused does without it.
    ScrubGesture* scrub = nullptr;
    ~SpinBoxLogic();
    SpinBoxLogic(const SpinBoxLogic&) = delete;
    SpinBoxLogic& operator=(const SpinBoxLogic&) = delete;

    // Told directly rather than through the gesture's signals: three connections fewer per box.
    template <class Box, class Report>
    void connect_scrub(Box* box, Report report)
    {
        scrubReport = [box, report](ScrubGesture::Report what, bool changed) {
            switch (what) {
            case ScrubGesture::Report::Started:
                emit box->scrub_started();
                break;
            case ScrubGesture::Report::ValueChanged:
                report();
                break;
            case ScrubGesture::Report::Finished:
                emit box->scrub_finished(changed);
                break;
            }
        };
        if (scrub)
            scrub->report_to(scrubReport);
    }
    // Nothing the gesture reports reaches the box once the box's state is going.
    void disconnect_scrub()
    {
        scrubReport = nullptr;
        if (scrub)
            scrub->report_to({});
    }

    // Within the range; a NaN never is.
    bool accepts(double candidate) const { return minimum <= candidate && candidate <= maximum; }

private:
    ScrubGesture::Target scrub_target(QWidget* box);
    void make_scrub(QWidget* box);
    std::function<void(ScrubGesture::Report, bool)> scrubReport;
    T clamped(T number) const;
    T ranged_result() const;

    const SpinBoxMessages& messages;
};

extern template class SpinBoxLogic<float>;
extern template class SpinBoxLogic<int32_t>;
