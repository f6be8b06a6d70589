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

/// Spin box for a signed 32-bit integer typed as an arithmetic expression.
///
/// The signed 32-bit twin of ViewSpinBoxFloatEval: the result of the expression is rounded half away
/// from zero ("7/2" gives 4) before the range check; an Alt reset on the entry sends no signal.
class OSTREVANE_TOOLKIT_EXPORT ViewSpinBoxIntEval : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    /// Creates the spin box at geometry (pixels, in the parent's coordinates), owned by parent, with its default and range.
    explicit ViewSpinBoxIntEval(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                int32_t defaultValue = 0, int32_t minimum = 0, int32_t maximum = 100);
    ~ViewSpinBoxIntEval() override;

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

    /// The value shown, as the property reads it.
    int32_t value() const;
    /// Lowest value. The three range values may be written one at a time, in any order: they are
    /// held until they make sense together, then applied as by set_all_values.
    int32_t minimum() const;
    /// Highest value.
    int32_t maximum() const;
    /// Value a reset returns to.
    int32_t defaultValue() const;
    /// Writes the minimum; minimumChanged when it moved.
    void setMinimum(int32_t minimum);
    /// Writes the maximum; maximumChanged when it moved.
    void setMaximum(int32_t maximum);
    /// Writes the default; defaultValueChanged when it moved.
    void setDefaultValue(int32_t defaultValue);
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
    void setValue(int32_t value);

Q_SIGNALS:
    /// The user changed the value to nVal.
    void ViewSpinboxIntEval_Changed(uint32_t senderTag, int32_t nVal);
    /// A drag on the entry started.
    /// Dragging on the entry (see ScrubGesture): one undo step from start to finish.
    void scrub_started();
    /// The drag ended; changed tells whether the value moved.
    void scrub_finished(bool changed);
    /// The value moved, by the user or through the property.
    void valueChanged(int value);
    /// The minimum a reader sees moved through a property write.
    void minimumChanged(int minimum);
    /// The maximum a reader sees moved through a property write.
    void maximumChanged(int maximum);
    /// The default a reader sees moved through a property write.
    void defaultValueChanged(int defaultValue);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

protected:
    /// An Alt-press on the entry returns to the default; a plain one selects the text.
    void mousePressEvent(QMouseEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<SpinBoxPrivate<int32_t>> const d;
};
