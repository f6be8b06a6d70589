#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

template <typename T>
class SliderPrivate;

/// Horizontal slider for whole numbers.
///
/// Horizontal slider for whole numbers: a fixed 74-pixel track with a filled part and a white knob.
/// A left press or drag sets the value from the position, Ctrl+press resets it to the default; the
/// focused slider also follows the arrow, page, Home and End keys and the wheel. Every user action
/// is reported, also when the value stays the same.
class OSTREVANE_TOOLKIT_EXPORT ViewSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    /// Creates the slider at geometry (pixels, in the parent's coordinates), owned by parent, with its range and default.
    explicit ViewSlider(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), int32_t minimum = 0,
                        int32_t maximum = 1, int32_t defaultValue = 0);
    ~ViewSlider() override;

    /// Tag carried by ViewSlider_Changed.
    uint32_t senderTag = 0;

    /// Moves the knob to value, brought into the range; reports nothing.
    void set_value(int32_t value);
    /// Sets the value as a press, a key or an assistive tool does: clamped, repainted and reported.
    void user_changed(int32_t value);
    /// The value shown.
    int32_t get_value() const;
    /// Lowest value.
    int32_t get_minimum() const;
    /// Highest value.
    int32_t get_maximum() const;
    /// Value a Ctrl-click returns to.
    int32_t get_default() const;

    /// Dim the whole slider to 60 % or bring it back to full opacity over the duration.
    void fade_disabled(float durationMs);
    /// Fades the slider to its enabled look over durationMs milliseconds.
    void fade_enabled(float durationMs);

    /// A new range with the constructor's checks and messages; the value goes to the default, as at
    /// construction.
    void set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum);

    /// Qt properties. Minimum, maximum and default may be written one at a time, in any order, and
    /// the value before them (as a form does): a write the others do not allow yet is held and
    /// reads back as written; the range goes through the checks of set_all_values once it is
    /// ordered, and a held value is taken as soon as the range holds it.
    /// Lowest value, as the property reads it.
    int minimum() const;
    /// Highest value, as the property reads it.
    int maximum() const;
    /// Default value, as the property reads it.
    int defaultValue() const;
    /// The value, as the property reads it.
    int value() const;
    /// Property writer of the minimum; minimumChanged when what it reads moves.
    void setMinimum(int minimum);
    /// Property writer of the maximum.
    void setMaximum(int maximum);
    /// Property writer of the default.
    void setDefaultValue(int defaultValue);
    /// Sets senderTag; senderTagChanged when it moves.
    void setSenderTag(uint senderTag);


    /// The track is drawn at fixed positions: the widget keeps the size it is built for.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Property writer of the value; valueChanged when what it reads moves, no ViewSlider_Changed.
    void setValue(int value);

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
    /// The value moved, by the user, a property write or set_all_values.
    void valueChanged(int value);
    /// The minimum the property reads moved.
    void minimumChanged(int minimum);
    /// The maximum the property reads moved.
    void maximumChanged(int maximum);
    /// The default the property reads moved.
    void defaultValueChanged(int defaultValue);
    /// setSenderTag changed the tag.
    void senderTagChanged(uint senderTag);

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
    /// Disabled by Qt, the slider ends a drag and is drawn dimmed.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SliderPrivate<int32_t>> const d;
};
