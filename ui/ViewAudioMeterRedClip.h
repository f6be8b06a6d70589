#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <memory>

class ViewAudioMeterRedClipPrivate;

// Clip indicator: a small patch that turns red while the meter is active and has clipped.
/// Clip indicator of an audio meter: turns red while active and clipped.
class OSTREVANE_TOOLKIT_EXPORT ViewAudioMeterRedClip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool clipped READ isClipped WRITE setClipped NOTIFY clippedChanged)

public:
    /// Creates the light at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewAudioMeterRedClip(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewAudioMeterRedClip() override;

    /// True while the meter is active.
    bool is_active() const;
    /// True while the light shows a clip.
    bool is_clipped() const;

    /// Sets whether the meter is active. Each setter recolours the patch, and sends the change
    /// signal when the flag moves.
    void set_active(bool value);
    /// Sets whether the meter has clipped.
    void set_clipped(bool value);

    /// Recolours the patch: red while active and clipped.
    void update_clip_colour();

    /// The active flag, as the property reads it.
    bool isActive() const;
    /// The clipped flag, as the property reads it.
    bool isClipped() const;
    /// Property writer of the active flag: set_active.
    void setActive(bool value);
    /// Property writer of the clipped flag: set_clipped.
    void setClipped(bool value);
    /// Same as set_active, kept for callers.
    void write_active(bool value);
    /// Same as set_clipped, kept for callers.
    void write_clipped(bool value);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The active flag moved.
    void activeChanged(bool active);
    /// The clipped flag moved.
    void clippedChanged(bool clipped);

private:
    std::unique_ptr<ViewAudioMeterRedClipPrivate> const d;
};
