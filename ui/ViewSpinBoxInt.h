#pragma once

#include "OstrevaneToolkitExport.h"

#include "SpinBoxLogic.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QIntValidator;
class QMouseEvent;

// The signed 32-bit twin of ViewSpinBoxFloat: the entry takes whole numbers (typed values are clamped
// to the range, an empty text gives the default), the arrows step by 1, Alt+click on the entry goes
// back to the default, and every arrow click and end of an edit is reported.
/// Spin box for a signed 32-bit integer typed as a plain number.
class OSTREVANE_TOOLKIT_EXPORT ViewSpinBoxInt : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum_value WRITE set_minimum_value)
    Q_PROPERTY(int maximum READ maximum_value WRITE set_maximum_value)
    Q_PROPERTY(int defaultValue READ default_value WRITE set_default_value)
    Q_PROPERTY(int value READ get_value WRITE write_value NOTIFY valueChanged)

public:
    explicit ViewSpinBoxInt(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                            int32_t defaultValue = 0, int32_t minimum = 0, int32_t maximum = 0);

    void set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum);
    bool set_value(int32_t value);
    bool set_to_default_value();
    void refresh_display();
    int32_t get_value() const;

    // While on, the entry shows an empty text instead of the value.
    void set_blank_display(bool blank);

public Q_SLOTS:
    void act_btn_up();
    void act_btn_down();
    void entry_end_edit();
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

Q_SIGNALS:
    void act_spinbox_value_changed();
    // Dragging on the entry (see ScrubGesture): one undo step from start to finish.
    void scrub_started();
    void scrub_finished(bool changed);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    SpinBoxLogic<int32_t> logic;
    QIntValidator* validator = nullptr;  // installed once a range is accepted

public:
    // Qt properties. Minimum, maximum and default may be written one at a time, in any order; they
    // go through set_all_values once they make sense together.
    int32_t minimum_value() const;
    int32_t maximum_value() const;
    int32_t default_value() const;
    void set_minimum_value(int32_t minimum);
    void set_maximum_value(int32_t maximum);
    void set_default_value(int32_t defaultValue);
    // set_value, then valueChanged when the value moved; the same value changes nothing.
    void write_value(int32_t value);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void valueChanged(int value);

private:
    void request_range(RangeField which, int32_t number);
    void notify_value();
    void finish_qt_setup();
    QSize builtSize;  // the layout is fixed at construction
};
