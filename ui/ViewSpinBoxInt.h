#pragma once

#include "SpinBoxLogic.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QIntValidator;
class QMouseEvent;

// The signed 32-bit twin of ViewSpinBoxFloat: the entry takes whole numbers (typed values are clamped
// to the range, an empty text gives the default), the arrows step by 1, Alt+click on the entry goes
// back to the default, and every arrow click and end of an edit is reported.
class ViewSpinBoxInt : public QWidget
{
    Q_OBJECT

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

public slots:
    void act_btn_up();
    void act_btn_down();
    void entry_end_edit();
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

signals:
    void act_spinbox_value_changed();
    // Dragging on the entry (see ScrubGesture): one undo step from start to finish.
    void scrub_started();
    void scrub_finished(bool changed);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    SpinBoxLogic<int32_t> logic;
    QIntValidator* validator = nullptr;  // installed once a range is accepted
};
