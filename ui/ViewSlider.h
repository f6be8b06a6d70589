#pragma once

#include "SliderTrack.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

// Horizontal slider for whole numbers: a fixed 74-pixel track with a filled part and a white knob.
// A left press or drag sets the value from the position, Ctrl+press resets it to the default; the
// focused slider also follows the arrow, page, Home and End keys and the wheel. Every user action
// is reported, also when the value stays the same.
class ViewSlider : public QWidget
{
    Q_OBJECT

public:
    explicit ViewSlider(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), int32_t minimum = 0,
                        int32_t maximum = 1, int32_t defaultValue = 0);

    uint32_t senderTag = 0;

    void set_value(int32_t value);
    // Sets the value as a press, a key or an assistive tool does: clamped, repainted and reported.
    void user_changed(int32_t value);
    int32_t get_value() const;
    int32_t get_minimum() const { return minimum; }
    int32_t get_maximum() const { return maximum; }
    int32_t get_default() const { return defaultValue; }

    // Dim the whole slider to 60 % or bring it back to full opacity over the duration.
    void fade_disabled(float durationMs);
    void fade_enabled(float durationMs);

signals:
    void act_mouse_slider();
    void ViewSlider_Changed(uint32_t senderTag, uint32_t nVal);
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
    void fade_to(double opacity, float durationMs);

    int32_t minimum;
    int32_t maximum;
    int32_t defaultValue;
    int32_t value;
    int wheelPending = 0;
    SliderTrack::Drag drag;
};
