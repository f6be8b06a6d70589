#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>

// Clip indicator: a small patch that turns red while the meter is active and has clipped.
/// Clip indicator of an audio meter: turns red while active and clipped.
class OSTREVANE_TOOLKIT_EXPORT ViewAudioMeterRedClip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool active READ is_active WRITE write_active)
    Q_PROPERTY(bool clipped READ is_clipped WRITE write_clipped)

public:
    /// Creates the light at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewAudioMeterRedClip(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    /// True while the meter is active.
    bool is_active() const { return active; }
    /// True while the light shows a clip.
    bool is_clipped() const { return clipped; }

    /// Sets whether the meter is active. Each setter recolours the patch.
    void set_active(bool value);
    /// Sets whether the meter has clipped.
    void set_clipped(bool value);

    /// Recolours the patch: red while active and clipped.
    void update_clip_colour();

private:
    bool active = true;
    bool clipped = false;

public:
    /// set_active / set_clipped, then the colour as update_clip_colour shows it.
    void write_active(bool value);
    /// Property writer of the clipped state.
    void write_clipped(bool value);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;
};
