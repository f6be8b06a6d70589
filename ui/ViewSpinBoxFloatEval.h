#pragma once

#include "OstrevaneToolkitExport.h"

#include "SpinBoxLogic.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QMouseEvent;
class QResizeEvent;

// Spin box for a float whose entry takes an arithmetic expression ("2*pi", "1/3+2"). At the end of
// an edit the expression is evaluated and range-checked: a failed evaluation keeps the value, an
// out-of-range result puts back the default, and either shows an error picture whose tooltip says
// why. A click into the entry shows the last expression again. The arrows step by 1; Alt+click on
// the entry resets to the default. Lays itself out again when resized.
/// Spin box for a float typed as an arithmetic expression.
class OSTREVANE_TOOLKIT_EXPORT ViewSpinBoxFloatEval : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(double minimum READ minimum_value WRITE set_minimum_value)
    Q_PROPERTY(double maximum READ maximum_value WRITE set_maximum_value)
    Q_PROPERTY(double defaultValue READ default_value WRITE set_default_value)
    Q_PROPERTY(double value READ get_value WRITE write_value NOTIFY valueChanged)

public:
    explicit ViewSpinBoxFloatEval(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                  float defaultValue = 0, float minimum = 0, float maximum = 0);

    uint32_t senderTag = 0;

    void set_all_values(float defaultValue, float minimum, float maximum);
    bool set_value(float value);
    bool set_to_default_value();
    void refresh_display();
    float get_value() const;

    // While on, the entry shows an empty text instead of the value, until the next accepted value.
    void set_blank_display(bool blank);
    // While on, a click into the entry empties it, until the next arrow click or end of an edit.
    void set_clear_on_click(bool clear);

public Q_SLOTS:
    void act_btn_up();
    void act_btn_down();
    void entry_end_edit();
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

Q_SIGNALS:
    void ViewSpinboxFloatEval_Changed(uint32_t senderTag, float nVal);
    void ViewSpinboxFloatEval_ValueResetToDefault(uint32_t senderTag);
    // Dragging on the entry (see ScrubGesture): one undo step from start to finish.
    void scrub_started();
    void scrub_finished(bool changed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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
};
