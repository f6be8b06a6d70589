#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class ViewLabel;

// One-letter toggle for an audio channel: "M" (mute) or "S" (solo). Lights up while on and enabled;
// each click reports the channel number, and the owner reads the new state with is_on().
/// One-letter mute ("M") or solo ("S") toggle for an audio channel.
class OSTREVANE_TOOLKIT_EXPORT ViewBtnMuteSolo : public QWidget
{
    Q_OBJECT

public:
    ViewBtnMuteSolo(QWidget* parent = nullptr, QRect labelGeometry = QRect(0, 0, 10, 10), uint32_t channelNum = 0,
                    uint32_t solo = 0);

    bool is_on() const { return on; }
    bool is_enabled() const { return enabled; }
    bool is_solo() const { return solo != 0; }
    uint32_t channel_number() const { return channelNum; }

    // Both change the state without reporting it, and recolour the button.
    void set_on(bool value);
    void set_enabled(bool value);

public Q_SLOTS:
    void ViewLabel_Clic();

Q_SIGNALS:
    void viewBtnMuteChanged(uint32_t channelNum);
    void viewBtnSoloChanged(uint32_t channelNum);

private:
    void update_colour();

    bool on = false;
    bool enabled = true;
    uint32_t solo;
    uint32_t channelNum;
    ViewLabel* label = nullptr;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
