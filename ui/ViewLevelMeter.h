#pragma once

#include "OstrevaneToolkitExport.h"

#include "LevelBallistics.h"

#include <QColor>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

class ViewLevelMeterPrivate;

/// Multi-channel level meter with a dB scale, peak hold and clip lights, fed with samples.
///
/// A level meter of one or more channels, fed with audio samples by its owner: one bar per channel
/// on a dB scale from the floor to +3 dB with ticks and labels, coloured by zone, a peak-hold line,
/// and a clip light per channel at the top that stays lit until it is clicked (Alt-click clears them
/// all). It repaints at most 60 times a second however often blocks arrive; after the last block
/// the bars keep falling on their own, and once every channel is at rest the meter stops its timer.
class OSTREVANE_TOOLKIT_EXPORT ViewLevelMeter : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor lowColor READ lowColor WRITE setLowColor NOTIFY lowColorChanged)
    Q_PROPERTY(QColor midColor READ midColor WRITE setMidColor NOTIFY midColorChanged)
    Q_PROPERTY(QColor highColor READ highColor WRITE setHighColor NOTIFY highColorChanged)

public:
    /// Top of the scale, in dB.
    static constexpr float topDb = 3.0f;
    static constexpr float midFromDb = -18.0f;   ///< dB from which the bar is the mid colour
    static constexpr float highFromDb = -6.0f;   ///< dB from which the bar is the high colour
    /// Most channels a meter shows.
    static constexpr int maxChannels = 64;
    static constexpr int frameIntervalMs = 17;   ///< at most 60 repaints a second
    static constexpr int idleAfterMs = 100;      ///< without a block for this long, the meter falls on its own

    /// Creates a meter of channels bars at geometry (pixels, in the parent's coordinates), owned by parent.
    /// A channel count outside 1 … maxChannels is brought into it (and logged).
    explicit ViewLevelMeter(QWidget* parent = nullptr, QRect geometry = {}, int channels = 2,
                            Qt::Orientation orientation = Qt::Vertical);
    ~ViewLevelMeter() override;

    /// Tag carried by ViewLevelMeter_ClipReset.
    uint32_t senderTag = 0;

    /// Analyses a block of `frames` interleaved frames (one sample per channel each) and pushes
    /// each channel's peak with the block's duration. A null block or one without frames is
    /// ignored; a sample rate that is not a positive number measures the block but lets no time pass.
    void push_samples(const float* interleaved, size_t frames, float sampleRate);

    /// Number of channels shown.
    int channel_count() const;
    /// Whether the bars stand up or lie along.
    Qt::Orientation orientation() const;

    /// Every channel's ballistics start again from these settings: bars at the floor, clips off.
    void set_ballistics(const LevelBallistics::Settings& settings);
    /// The ballistics settings every channel uses.
    LevelBallistics::Settings ballistics() const;

    /// Level of a channel's bar, in dB.
    /// Per channel; a channel outside the meter reads as at the floor and not clipped.
    float bar_db(int channel) const;
    /// Level of a channel's peak-hold line, in dB.
    float peak_hold_db(int channel) const;
    /// True while a channel's clip light is lit.
    bool clipped(int channel) const;
    /// Clears one channel's clip light, or every channel's for -1; reports nothing.
    void reset_clip(int channel);

    /// Where a channel's bar (floor to +3 dB) and its clip light are, in the meter's coordinates.
    QRect bar_rect(int channel) const;
    /// Where a channel's clip light is, in the meter's coordinates.
    QRect clip_rect(int channel) const;
    /// True while the meter's own timer runs (levels still moving or blocks arriving).
    bool is_animating() const;

    /// Bar colour below midFromDb.
    QColor lowColor() const;
    /// Bar colour from midFromDb to highFromDb.
    QColor midColor() const;
    /// Bar colour from highFromDb up.
    QColor highColor() const;
    /// Sets the bar colour below midFromDb; lowColorChanged when it changes.
    void setLowColor(const QColor& colour);
    /// Sets the bar colour from midFromDb to highFromDb; midColorChanged when it changes.
    void setMidColor(const QColor& colour);
    /// Sets the bar colour from highFromDb up; highColorChanged when it changes.
    void setHighColor(const QColor& colour);
    /// Same as lowColor(), kept for callers.
    QColor low_color() const;
    /// Same as midColor().
    QColor mid_color() const;
    /// Same as highColor().
    QColor high_color() const;
    /// Same as setLowColor().
    void set_low_color(const QColor& colour);
    /// Same as setMidColor().
    void set_mid_color(const QColor& colour);
    /// Same as setHighColor().
    void set_high_color(const QColor& colour);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// For owners whose audio arrives on another thread: queue a copy of the block here with
    /// QMetaObject::invokeMethod(meter, "push_samples", Qt::QueuedConnection, ...).
    void push_samples(const QVector<float>& interleaved, float sampleRate);

Q_SIGNALS:
    /// A click on a channel's clip light cleared it; channel -1: Alt-click cleared them all.
    void ViewLevelMeter_ClipReset(uint32_t senderTag, int channel);
    /// The bar colour below midFromDb changed.
    void lowColorChanged(const QColor& colour);
    /// The bar colour from midFromDb to highFromDb changed.
    void midColorChanged(const QColor& colour);
    /// The bar colour from highFromDb up changed.
    void highColorChanged(const QColor& colour);

protected:
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;
    /// A left press on a clip light clears it (Alt: all of them) and emits ViewLevelMeter_ClipReset.
    void mousePressEvent(QMouseEvent* event) override;
    /// Shows the hand cursor over a clip light.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Ends the hover look.
    void leaveEvent(QEvent* event) override;
    /// Gives the cursor back.
    void hideEvent(QHideEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;
    /// Lays the scale out again for a new font.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ViewLevelMeterPrivate> const d;
};
