#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

class QMouseEvent;
class QResizeEvent;
template <typename T>
class SpinBoxPrivate;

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
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(double defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)

public:
    /// Creates the spin box at geometry (pixels, in the parent's coordinates), owned by parent, with its default and range.
    explicit ViewSpinBoxFloatEval(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                  float defaultValue = 0, float minimum = 0, float maximum = 100);
    ~ViewSpinBoxFloatEval() override;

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

    /// The value shown, as the property reads it.
    float value() const;
    /// Lowest value. The three range values may be written one at a time, in any order: they are
    /// held until they make sense together, then applied as by set_all_values.
    float minimum() const;
    /// Highest value.
    float maximum() const;
    /// Value a reset returns to.
    float defaultValue() const;
    /// Writes the minimum; minimumChanged when it moved.
    void setMinimum(float minimum);
    /// Writes the maximum; maximumChanged when it moved.
    void setMaximum(float maximum);
    /// Writes the default; defaultValueChanged when it moved.
    void setDefaultValue(float defaultValue);
    /// Writes senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Steps the value up, as the up arrow does.
    void act_btn_up();
    /// Steps the value down, as the down arrow does.
    void act_btn_down();
    /// Evaluates the expression typed once the edit ends.
    void entry_end_edit();
    /// Handles a press in the entry: Alt returns to the default, or the entry empties when set to.
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Shows value once the range holds it: written before its range, as a form may, it is kept
    /// and applied when the range allows; valueChanged when the value moved. Nothing is logged.
    void setValue(float value);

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
    /// The value moved, by the user or through the property.
    void valueChanged(double value);
    /// The minimum a reader sees moved through a property write.
    void minimumChanged(double minimum);
    /// The maximum a reader sees moved through a property write.
    void maximumChanged(double maximum);
    /// The default a reader sees moved through a property write.
    void defaultValueChanged(double defaultValue);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

protected:
    /// An Alt-press on the entry returns to the default; a plain one selects the text.
    void mousePressEvent(QMouseEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<SpinBoxPrivate<float>> const d;
};
