#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

template <typename T>
class SliderPrivate;

/// Horizontal slider for floating-point values.
///
/// The floating-point twin of ViewSlider: same track, knob, press, drag, Ctrl reset, keys and wheel,
/// with unrounded values. The arrow keys and wheel notches step by a hundredth of the range.
///
/// Declared by topic: the tag, the range, the value, the user's gestures, the look. The Qt
/// properties are double, as Designer edits them, and float inside; they may be written in any
/// order, as ViewSlider's may, and a write that is not a number changes nothing.
class OSTREVANE_TOOLKIT_EXPORT ViewSliderFloat : public QWidget
{
    Q_OBJECT

public:
    /// Creates the slider at geometry (pixels, in the parent's coordinates), owned by parent, with its range and default.
    explicit ViewSliderFloat(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), float minimum = 0,
                             float maximum = 1.0f, float defaultValue = 0);
    ~ViewSliderFloat() override;

    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    /// Tag carried by ViewSliderFloat_Changed.
    uint32_t senderTag = 0;
    /// Sets senderTag; senderTagChanged when it moves.
    void setSenderTag(uint senderTag);
Q_SIGNALS:
    /// setSenderTag changed the tag.
    void senderTagChanged(uint senderTag);

public:
    /// Lowest value.
    float get_minimum() const;
    /// Highest value.
    float get_maximum() const;
    /// Value a Ctrl-click returns to.
    float get_default() const;
    /// A new range with the constructor's checks and messages; the value goes to the default, as at
    /// construction.
    void set_all_values(float defaultValue, float minimum, float maximum);

    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    /// Lowest value, as the property reads it (a write held until the range is ordered).
    double minimum() const;
    /// Property writer of the minimum; minimumChanged when what it reads moves.
    void setMinimum(double minimum);

    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    /// Highest value, as the property reads it.
    double maximum() const;
    /// Property writer of the maximum.
    void setMaximum(double maximum);

    Q_PROPERTY(double defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    /// Default value, as the property reads it.
    double defaultValue() const;
    /// Property writer of the default.
    void setDefaultValue(double defaultValue);

Q_SIGNALS:
    /// The minimum the property reads moved.
    void minimumChanged(double minimum);
    /// The maximum the property reads moved.
    void maximumChanged(double maximum);
    /// The default the property reads moved.
    void defaultValueChanged(double defaultValue);

public:
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    /// Moves the knob to value, brought into the range; reports nothing.
    void set_value(float value);
    /// The value shown.
    float get_value() const;
    /// The value, as the property reads it (a write the range does not hold yet reads as written).
    double value() const;
public Q_SLOTS:
    /// Property writer of the value; valueChanged when what it reads moves, no ViewSliderFloat_Changed.
    void setValue(double value);
Q_SIGNALS:
    /// The value moved, by the user, a property write or set_all_values.
    void valueChanged(double value);

public:
    /// Sets the value as a press, a key or an assistive tool does: clamped, repainted and reported.
    void user_changed(float value);
Q_SIGNALS:
    /// The user moved the knob; emitted before ViewSliderFloat_Changed.
    void act_mouse_slider();
    /// The user moved the knob to nVal.
    void ViewSliderFloat_Changed(uint32_t senderTag, float nVal);

protected:
    /// A left press moves the knob there (Ctrl: to the default) and may start a drag.
    void mousePressEvent(QMouseEvent* event) override;
    /// Follows a drag of the knob.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Ends a drag with scrub_finished; the parent still sees the release.
    void mouseReleaseEvent(QMouseEvent* event) override;
Q_SIGNALS:
    /// A drag of the knob started.
    /// A left press-drag, from the press to the release, with whether the value differs from the
    /// one before the press: one undo step per gesture.
    void scrub_started();
    /// The drag ended; changed tells whether the value moved.
    void scrub_finished(bool changed);

protected:
    /// Handles the keys the widget answers to.
    void keyPressEvent(QKeyEvent* event) override;
    /// Steps the value with the wheel.
    void wheelEvent(QWheelEvent* event) override;

public:
    /// The track is drawn at fixed positions: the widget keeps the size it is built for.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;
protected:
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;
    /// Disabled by Qt, the slider ends a drag and is drawn dimmed.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SliderPrivate<float>> const d;
};
