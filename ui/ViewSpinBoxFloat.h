#pragma once

#include "SpinBoxLogic.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QMouseEvent;

// Spin box for a float: an entry that takes plain decimal numbers (typed values are clamped to the
// range, an empty text gives the default) and two arrows that step by 1. Alt+click on the entry goes
// back to the default. Every arrow click and end of an edit is reported, also when the value stays.
class ViewSpinBoxFloat : public QWidget
{
    Q_OBJECT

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
    SpinBoxLogic<float> logic;
};
