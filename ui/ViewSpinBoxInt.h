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

/// Spin box for a signed 32-bit integer typed as a plain number.
///
/// The signed 32-bit twin of ViewSpinBoxFloat: the entry takes whole numbers (typed values are clamped
/// to the range, an empty text gives the default), the arrows step by 1, Alt+click on the entry goes
/// back to the default, and every arrow click and end of an edit is reported.
///
/// The children keep the layout of the constructor's geometry while the owner places the spin box;
/// made too small for them (as with a parent alone), or placed by a Qt layout, it lays them out
/// again for each new size.
class OSTREVANE_TOOLKIT_EXPORT ViewSpinBoxInt : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    /// Creates the spin box at geometry (pixels, in the parent's coordinates), owned by parent, with its default and range.
    explicit ViewSpinBoxInt(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                            int32_t defaultValue = 0, int32_t minimum = 0, int32_t maximum = 100);
    ~ViewSpinBoxInt() override;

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

    /// While on, the entry shows an empty text instead of the value.
    void set_blank_display(bool blank);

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

    /// Preferred size, in pixels: the constructor's, or a usable one when that cannot hold the children.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Steps the value up, as the up arrow does.
    void act_btn_up();
    /// Steps the value down, as the down arrow does.
    void act_btn_down();
    /// Reads the value typed once the edit ends.
    void entry_end_edit();
    /// Returns to the default on an Alt-click into the entry.
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Shows value once the range holds it: written before its range, as a form may, it is kept
    /// and applied when the range allows; valueChanged when the value moved. Nothing is logged.
    void setValue(int32_t value);

Q_SIGNALS:
    /// The user changed the value; read get_value().
    void act_spinbox_value_changed();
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

protected:
    /// An Alt-press on the entry returns to the default; a plain one selects the text.
    void mousePressEvent(QMouseEvent* event) override;
    /// Lays the children out for the new size where the spin box follows its size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<SpinBoxPrivate<int32_t>> const d;
};
