#pragma once

#include "SpinBoxLogic.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class QMouseEvent;
class QResizeEvent;

// The signed 32-bit twin of ViewSpinBoxFloatEval: the result of the expression is rounded half away
// from zero ("7/2" gives 4) before the range check; an Alt reset on the entry sends no signal.
class ViewSpinBoxIntEval : public QWidget
{
    Q_OBJECT

public:
    explicit ViewSpinBoxIntEval(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                int32_t defaultValue = 0, int32_t minimum = 0, int32_t maximum = 0);

    uint32_t senderTag = 0;

    void set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum);
    bool set_value(int32_t value);
    bool set_to_default_value();
    void refresh_display();
    int32_t get_value() const;

    // While on, the entry shows an empty text instead of the value, until the next accepted value.
    void set_blank_display(bool blank);
    // While on, a click into the entry empties it, until the next arrow click or end of an edit.
    void set_clear_on_click(bool clear);

public slots:
    void act_btn_up();
    void act_btn_down();
    void entry_end_edit();
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

signals:
    void ViewSpinboxIntEval_Changed(uint32_t senderTag, int32_t nVal);
    // Dragging on the entry (see ScrubGesture): one undo step from start to finish.
    void scrub_started();
    void scrub_finished(bool changed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SpinBoxLogic<int32_t> logic;
};
