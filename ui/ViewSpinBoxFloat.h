#pragma once

#include "OstrevaneToolkitExport.h"

#include "SpinBoxLogic.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QMouseEvent;

// Spin box for a float: an entry that takes plain decimal numbers (typed values are clamped to the
// range, an empty text gives the default) and two arrows that step by 1. Alt+click on the entry goes
// back to the default. Every arrow click and end of an edit is reported, also when the value stays.
/// Spin box for a float typed as a plain number.
class OSTREVANE_TOOLKIT_EXPORT ViewSpinBoxFloat : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum_value WRITE set_minimum_value)
    Q_PROPERTY(double maximum READ maximum_value WRITE set_maximum_value)
    Q_PROPERTY(double defaultValue READ default_value WRITE set_default_value)
    Q_PROPERTY(double value READ get_value WRITE write_value NOTIFY valueChanged)

public:
    explicit ViewSpinBoxFloat(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                              float defaultValue = 0, float minimum = 0, float maximum = 0);

    void set_all_values(float defaultValue, float minimum, float maximum);
    bool set_value(float value);
    bool set_to_default_value();
    void refresh_display();
    float get_value() const;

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
    SpinBoxLogic<float> logic;

public:
    // Qt properties. Minimum, maximum and default may be written one at a time, in any order; they
    // go through set_all_values once they make sense together.
    float minimum_value() const;
    float maximum_value() const;
    float default_value() const;
    void set_minimum_value(float minimum);
    void set_maximum_value(float maximum);
    void set_default_value(float defaultValue);
    // set_value, then valueChanged when the value moved; the same value changes nothing.
    void write_value(float value);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void valueChanged(double value);

private:
    void request_range(RangeField which, float number);
    void notify_value();
    void finish_qt_setup();
    QSize builtSize;  // the layout is fixed at construction
};
