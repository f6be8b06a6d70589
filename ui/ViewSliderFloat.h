#pragma once

#include "SliderTrack.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

// The floating-point twin of ViewSlider: same track, knob, press, drag, Ctrl reset, keys and wheel,
// with unrounded values. The arrow keys and wheel notches step by a hundredth of the range.
class ViewSliderFloat : public QWidget
{
    Q_OBJECT

public:
    explicit ViewSliderFloat(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), float minimum = 0,
                             float maximum = 1.0f, float defaultValue = 0);

    uint32_t senderTag = 0;

    void set_value(float value);
    // Sets the value as a press, a key or an assistive tool does: clamped, repainted and reported.
    void user_changed(float value);
    float get_value() const;
    float get_minimum() const { return minimum; }
    float get_maximum() const { return maximum; }
    float get_default() const { return defaultValue; }

signals:
    void act_mouse_slider();
    void ViewSliderFloat_Changed(uint32_t senderTag, float nVal);
    // A left press-drag, from the press to the release, with whether the value differs from the
    // one before the press: one undo step per gesture.
    void scrub_started();
    void scrub_finished(bool changed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    float minimum;
    float maximum;
    float defaultValue;
    float value;
    int wheelPending = 0;
    SliderTrack::Drag drag;
};
