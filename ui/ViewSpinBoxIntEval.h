#pragma once

#include "OstrevaneToolkitExport.h"

#include "SpinBoxLogic_p.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QMouseEvent;
class QResizeEvent;

/// Spin box for a signed 32-bit integer typed as an arithmetic expression.
///
/// The signed 32-bit twin of ViewSpinBoxFloatEval: the result of the expression is rounded half away
/// from zero ("7/2" gives 4) before the range check; an Alt reset on the entry sends no signal.
class OSTREVANE_TOOLKIT_EXPORT ViewSpinBoxIntEval : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(int minimum READ minimum_value WRITE set_minimum_value)
    Q_PROPERTY(int maximum READ maximum_value WRITE set_maximum_value)
    Q_PROPERTY(int defaultValue READ default_value WRITE set_default_value)
    Q_PROPERTY(int value READ get_value WRITE write_value NOTIFY valueChanged)

public:
    /// Creates the spin box at geometry (pixels, in the parent's coordinates), owned by parent, with its default and range.
    explicit ViewSpinBoxIntEval(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                int32_t defaultValue = 0, int32_t minimum = 0, int32_t maximum = 0);

    /// Tag carried by ViewSpinboxIntEval_Changed.
    uint32_t senderTag = 0;

    /// Checks and sets the default and the range together; once they are accepted the value becomes the default.
    void set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum);
    /// Shows value; false (logged), and nothing changes, when it is outside the range.
    bool set_value(int32_t value);
    /// Shows the default value.
    bool set_to_default_value();
    /// Writes the value into the entry again.
    void refresh_display();
    /// The value shown.
    int32_t get_value() const;

    /// While on, the entry shows an empty text instead of the value, until the next accepted value.
    void set_blank_display(bool blank);
    /// While on, a click into the entry empties it, until the next arrow click or end of an edit.
    void set_clear_on_click(bool clear);

public Q_SLOTS:
    /// Steps the value up, as the up arrow does.
    void act_btn_up();
    /// Steps the value down, as the down arrow does.
    void act_btn_down();
    /// Evaluates the expression typed once the edit ends.
    void entry_end_edit();
    /// Handles a press in the entry: Alt returns to the default, or the entry empties when set to.
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

Q_SIGNALS:
    /// The user changed the value to nVal.
    void ViewSpinboxIntEval_Changed(uint32_t senderTag, int32_t nVal);
    /// A drag on the entry started.
    /// Dragging on the entry (see ScrubGesture): one undo step from start to finish.
    void scrub_started();
    /// The drag ended; changed tells whether the value moved.
    void scrub_finished(bool changed);

protected:
    /// An Alt-press on the entry returns to the default; a plain one selects the text.
    void mousePressEvent(QMouseEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    SpinBoxLogic<int32_t> logic;

public:
    /// Lowest value, as the property reads it.
    /// Qt properties. Minimum, maximum and default may be written one at a time, in any order; they
    /// go through set_all_values once they make sense together.
    int32_t minimum_value() const;
    /// Highest value, as the property reads it.
    int32_t maximum_value() const;
    /// Default value, as the property reads it.
    int32_t default_value() const;
    /// Property writer of the minimum.
    void set_minimum_value(int32_t minimum);
    /// Property writer of the maximum.
    void set_maximum_value(int32_t maximum);
    /// Property writer of the default.
    void set_default_value(int32_t defaultValue);
    /// set_value, then valueChanged when the value moved; the same value changes nothing.
    void write_value(int32_t value);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The value moved, by the user or through the property.
    void valueChanged(int value);

private:
    void request_range(RangeField which, int32_t number);
    void notify_value();
    void finish_qt_setup();
};
