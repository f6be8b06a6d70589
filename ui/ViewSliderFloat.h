#pragma once

#include "ChangeNotice_p.h"
#include "OstrevaneToolkitExport.h"
#include "RangeRequest_p.h"
#include "SliderDrag_p.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

/// Horizontal slider for floating-point values.
///
/// The floating-point twin of ViewSlider: same track, knob, press, drag, Ctrl reset, keys and wheel,
/// with unrounded values. The arrow keys and wheel notches step by a hundredth of the range.
class OSTREVANE_TOOLKIT_EXPORT ViewSliderFloat : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(double minimum READ minimum_value WRITE set_minimum_value)
    Q_PROPERTY(double maximum READ maximum_value WRITE set_maximum_value)
    Q_PROPERTY(double defaultValue READ default_value WRITE set_default_value)
    Q_PROPERTY(double value READ get_value WRITE write_value NOTIFY valueChanged)

public:
    /// Creates the slider at geometry (pixels, in the parent's coordinates), owned by parent, with its range and default.
    explicit ViewSliderFloat(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), float minimum = 0,
                             float maximum = 1.0f, float defaultValue = 0);

    /// Tag carried by ViewSliderFloat_Changed.
    uint32_t senderTag = 0;

    /// Moves the knob to value, brought into the range; reports nothing.
    void set_value(float value);
    /// Sets the value as a press, a key or an assistive tool does: clamped, repainted and reported.
    void user_changed(float value);
    /// The value shown.
    float get_value() const;
    /// Lowest value.
    float get_minimum() const { return minimum; }
    /// Highest value.
    float get_maximum() const { return maximum; }
    /// Value a Ctrl-click returns to.
    float get_default() const { return defaultValue; }

Q_SIGNALS:
    /// The user moved the knob; emitted before ViewSliderFloat_Changed.
    void act_mouse_slider();
    /// The user moved the knob to nVal.
    void ViewSliderFloat_Changed(uint32_t senderTag, float nVal);
    /// A drag of the knob started.
    /// A left press-drag, from the press to the release, with whether the value differs from the
    /// one before the press: one undo step per gesture.
    void scrub_started();
    /// The drag ended; changed tells whether the value moved.
    void scrub_finished(bool changed);

protected:
    /// A left press moves the knob there (Ctrl: to the default) and may start a drag.
    void mousePressEvent(QMouseEvent* event) override;
    /// Follows a drag of the knob.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Ends a drag with scrub_finished; the parent still sees the release.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Handles the keys the widget answers to.
    void keyPressEvent(QKeyEvent* event) override;
    /// Steps the value with the wheel.
    void wheelEvent(QWheelEvent* event) override;
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;

private:
    float minimum;
    float maximum;
    float defaultValue;
    float value;
    int wheelPending = 0;

public:
    /// A new range with the constructor's checks and messages; the value goes to the default, as at
    /// construction.
    void set_all_values(float defaultValue, float minimum, float maximum);

    /// Lowest value, as the property reads it.
    /// Qt properties. Minimum, maximum and default may be written one at a time, in any order; they
    /// go through set_all_values once they make sense together.
    float minimum_value() const;
    /// Highest value, as the property reads it.
    float maximum_value() const;
    /// Default value, as the property reads it.
    float default_value() const;
    /// Property writer of the minimum.
    void set_minimum_value(float minimum);
    /// Property writer of the maximum.
    void set_maximum_value(float maximum);
    /// Property writer of the default.
    void set_default_value(float defaultValue);
    /// set_value, then valueChanged when the value moved; the same value changes nothing.
    void write_value(float value);
    /// The track is drawn at fixed positions: the widget keeps the size it is built for.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The value moved, by the user or through the property.
    void valueChanged(double value);

private:
    using Range = RangeRequest<float>;
    typename Range::Values applied_range() const { return {minimum, maximum, defaultValue}; }
    void request_range(RangeField which, float number);
    void notify_value();
    void finish_qt_setup();
    Range rangeRequest;
    ChangeNotice<float> valueNotice;
    SliderDrag drag;
};
