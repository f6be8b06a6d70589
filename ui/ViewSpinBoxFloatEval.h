#pragma once

#include "OstrevaneToolkitExport.h"

#include "SpinBoxLogic_p.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QMouseEvent;
class QResizeEvent;

/// Spin box for a float typed as an arithmetic expression.
///
/// Spin box for a float whose entry takes an arithmetic expression ("2*pi", "1/3+2"). At the end of
/// an edit the expression is evaluated and range-checked: a failed evaluation keeps the value, an
/// out-of-range result puts back the default, and either shows an error picture whose tooltip says
/// why. A click into the entry shows the last expression again. The arrows step by 1; Alt+click on
/// the entry resets to the default. Lays itself out again when resized.
class OSTREVANE_TOOLKIT_EXPORT ViewSpinBoxFloatEval : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(double minimum READ minimum_value WRITE set_minimum_value)
    Q_PROPERTY(double maximum READ maximum_value WRITE set_maximum_value)
    Q_PROPERTY(double defaultValue READ default_value WRITE set_default_value)
    Q_PROPERTY(double value READ get_value WRITE write_value NOTIFY valueChanged)

public:
    /// Creates the spin box at geometry (pixels, in the parent's coordinates), owned by parent, with its default and range.
    explicit ViewSpinBoxFloatEval(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                  float defaultValue = 0, float minimum = 0, float maximum = 0);

    /// Tag carried by this spin box's signals.
    uint32_t senderTag = 0;

    /// Checks and sets the default and the range together; once they are accepted the value becomes the default.
    void set_all_values(float defaultValue, float minimum, float maximum);
    /// Shows value; false (logged), and nothing changes, when it is outside the range.
    bool set_value(float value);
    /// Shows the default value.
    bool set_to_default_value();
    /// Writes the value into the entry again.
    void refresh_display();
    /// The value shown.
    float get_value() const;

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
    void ViewSpinboxFloatEval_Changed(uint32_t senderTag, float nVal);
    /// The user reset the value to its default (Alt-click).
    void ViewSpinboxFloatEval_ValueResetToDefault(uint32_t senderTag);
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
    SpinBoxLogic<float> logic;

public:
    /// Lowest value, as the property reads it.
    /// Qt properties. Minimum, maximum and default may be written one at a time, in any order; they
    /// go through set_all_values once they make sense together.
    float minimum_value() const;
    /// Highest value, as the property reads it.
    float maximum_value() const;
    /// Default value, as the property reads it.
    float default_value() const;
    /// Property writer of the minimum.
    void set_minimum_value(float minimum);
    /// Property writer of the maximum.
    void set_maximum_value(float maximum);
    /// Property writer of the default.
    void set_default_value(float defaultValue);
    /// set_value, then valueChanged when the value moved; the same value changes nothing.
    void write_value(float value);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The value moved, by the user or through the property.
    void valueChanged(double value);

private:
    void request_range(RangeField which, float number);
    void notify_value();
    void finish_qt_setup();
};
