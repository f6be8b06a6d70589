#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewBtnMuteSoloPrivate;

/// One-letter mute ("M") or solo ("S") toggle for an audio channel.
///
/// One-letter toggle for an audio channel: "M" (mute) or "S" (solo). Lights up while on and enabled;
/// each click reports the channel number, and the owner reads the new state with is_on().
class OSTREVANE_TOOLKIT_EXPORT ViewBtnMuteSolo : public QWidget
{
    Q_OBJECT

public:
    /// Creates the button at labelGeometry (pixels, in the parent's coordinates), owned by parent, for channel channelNum.
    ViewBtnMuteSolo(QWidget* parent = nullptr, QRect labelGeometry = QRect(0, 0, 10, 10), uint32_t channelNum = 0,
                    uint32_t solo = 0);
    ~ViewBtnMuteSolo() override;

    /// True while the button is on.
    bool is_on() const;
    /// True while the button answers clicks: its own flag (set_enabled) and Qt's (setEnabled, also
    /// through a disabled parent) are both on.
    bool is_enabled() const;
    /// True for a solo button, false for a mute button.
    bool is_solo() const;
    /// The channel the button belongs to.
    uint32_t channel_number() const;

    /// Turns the button on or off.
    /// Both change the state without reporting it, and recolour the button.
    void set_on(bool value);
    /// Enables or disables the button; Qt's enabled flag is left as it is.
    void set_enabled(bool value);

public Q_SLOTS:
    /// Toggles the button, as a click does.
    void ViewLabel_Clic();

Q_SIGNALS:
    /// The mute button changed state; read is_on().
    void viewBtnMuteChanged(uint32_t channelNum);
    /// The solo button changed state; read is_on().
    void viewBtnSoloChanged(uint32_t channelNum);

public:
    /// The label's rectangle, or the letter's own size where that rectangle is too small for it.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

protected:
    /// Disabled by Qt, the button is drawn unlit and ignores clicks, as set_enabled(false) does.
    void changeEvent(QEvent* event) override;
    /// Places the label again where its rectangle was too small for the letter.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ViewBtnMuteSoloPrivate> const d;
};
