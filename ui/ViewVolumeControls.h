#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <memory>

class ViewVolumeControlsPrivate;

/// Volume strip: mute button, 0 to 150 % slider and percentage read-out.
///
/// Volume strip: a mute button, a 0 to 150 % slider and a percentage read-out. Reports either that
/// the output is muted or the gain in decibels. Muting keeps the last gain, so unmuting restores it;
/// dragging the slider to 0 mutes as well. Ctrl+click on the read-out resets to 100 %.
class OSTREVANE_TOOLKIT_EXPORT ViewVolumeControls : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(bool muted READ isMuted WRITE setMuted NOTIFY mutedChanged)

public:
    /// Creates the controls at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewVolumeControls(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewVolumeControls() override;

    /// The gain, linear from 0 to 1.5 (1.0 is unity).
    float get_gain() const;
    /// True while muted.
    bool is_muted() const;

    /// 20 × log10(gain³): 0 dB at 1.0, about −18.06 dB at 0.5.
    static float gain_to_db(float gain);

public Q_SLOTS:
    /// Toggles mute on a click of the mute button.
    void act_btn_mute();
    /// Takes a move of the volume slider; 0 mutes and keeps the gain.
    void act_slider_volume();
    /// Resets the volume on a Ctrl-click on the read-out.
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Unmutes, returns the gain to unity and reports it.
    void reset_volume();
    /// Emits viewVolumeMuted while muted, otherwise viewVolumeGainChanged.
    void perform_action();

Q_SIGNALS:
    /// The user changed the gain; nGainDb is in dB.
    void viewVolumeGainChanged(float nGainDb);
    /// The user muted the sound; emitted instead of viewVolumeGainChanged.
    void viewVolumeMuted();

public:
    /// Restore a saved volume: the strip shows it, and no volume signal is sent (the owner already
    /// knows it). The gain is kept within 0.01 to 1.5; a NaN is ignored.
    void set_gain(float gain);
    /// Restores a saved mute state as set_gain does a gain: no volume signal, only mutedChanged.
    void set_muted(bool muted);

    /// The gain, as the property reads it (get_gain()).
    double gain() const;
    /// True while muted (is_muted()).
    bool isMuted() const;
    /// Property writer of the gain: set_gain, for a double as Designer edits it.
    void setGain(double gain);
    /// Property writer of the mute state: set_muted.
    void setMuted(bool muted);

    /// Room for the button, the slider and the read-out at its widest, or the size the strip was
    /// built at if that is larger.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels: the same.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The gain moved, by the user or through the property.
    void gainChanged(double gain);
    /// The mute state moved, by the user or through the property.
    void mutedChanged(bool muted);

protected:
    /// Places the children again for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ViewVolumeControlsPrivate> const d;
};
