#pragma once

#include "ChangeNotice_p.h"
#include "OstrevaneToolkitExport.h"
#include "RangeRequest_p.h"
#include "SliderDrag_p.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

/// Horizontal slider for whole numbers.
///
/// Horizontal slider for whole numbers: a fixed 74-pixel track with a filled part and a white knob.
/// A left press or drag sets the value from the position, Ctrl+press resets it to the default; the
/// focused slider also follows the arrow, page, Home and End keys and the wheel. Every user action
/// is reported, also when the value stays the same.
class OSTREVANE_TOOLKIT_EXPORT ViewSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(int minimum READ minimum_value WRITE set_minimum_value)
    Q_PROPERTY(int maximum READ maximum_value WRITE set_maximum_value)
    Q_PROPERTY(int defaultValue READ default_value WRITE set_default_value)
    Q_PROPERTY(int value READ get_value WRITE write_value NOTIFY valueChanged)

public:
    /// Creates the slider at geometry (pixels, in the parent's coordinates), owned by parent, with its range and default.
    explicit ViewSlider(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), int32_t minimum = 0,
                        int32_t maximum = 1, int32_t defaultValue = 0);

    /// Tag carried by ViewSlider_Changed.
    uint32_t senderTag = 0;

    /// Moves the knob to value, brought into the range; reports nothing.
    void set_value(int32_t value);
    /// Sets the value as a press, a key or an assistive tool does: clamped, repainted and reported.
    void user_changed(int32_t value);
    /// The value shown.
    int32_t get_value() const;
    /// Lowest value.
    int32_t get_minimum() const { return minimum; }
    /// Highest value.
    int32_t get_maximum() const { return maximum; }
    /// Value a Ctrl-click returns to.
    int32_t get_default() const { return defaultValue; }

    /// Dim the whole slider to 60 % or bring it back to full opacity over the duration.
    void fade_disabled(float durationMs);
    /// Fades the slider to its enabled look over durationMs milliseconds.
    void fade_enabled(float durationMs);

Q_SIGNALS:
    /// The user moved the knob; emitted before ViewSlider_Changed.
    void act_mouse_slider();
    /// The user moved the knob to nVal.
    void ViewSlider_Changed(uint32_t senderTag, uint32_t nVal);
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
    void fade_to(double opacity, float durationMs);

    int32_t minimum;
    int32_t maximum;
    int32_t defaultValue;
    int32_t value;
    int wheelPending = 0;

public:
    /// A new range with the constructor's checks and messages; the value goes to the default, as at
    /// construction.
    void set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum);

    /// Lowest value, as the property reads it.
    /// Qt properties. Minimum, maximum and default may be written one at a time, in any order; they
    /// go through set_all_values once they make sense together.
    int32_t minimum_value() const;
    /// Highest value, as the property reads it.
    int32_t maximum_value() const;
    /// Default value, as the property reads it.
    int32_t default_value() const;
    /// Property writer of the minimum.
    void set_minimum_value(int32_t minimum);
    /// Property writer of the maximum.
    void set_maximum_value(int32_t maximum);
    /// Property writer of the default.
    void set_default_value(int32_t defaultValue);
    /// set_value, then valueChanged when the value moved; the same value changes nothing.
    void write_value(int32_t value);
    /// The track is drawn at fixed positions: the widget keeps the size it is built for.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The value moved, by the user or through the property.
    void valueChanged(int value);

private:
    using Range = RangeRequest<int32_t>;
    typename Range::Values applied_range() const { return {minimum, maximum, defaultValue}; }
    void request_range(RangeField which, int32_t number);
    void notify_value();
    void finish_qt_setup();
    Range rangeRequest;
    ChangeNotice<int32_t> valueNotice;
    SliderDrag drag;
};
