#pragma once

#include "ChangeNotice_p.h"

#include <QSize>

class ViewBtnImage;
class ViewLabel;
class ViewSlider;
class ViewVolumeControls;

class ViewVolumeControlsPrivate
{
public:
    explicit ViewVolumeControlsPrivate(ViewVolumeControls* q);

    // Places the three children for a strip of this size: the constructor's positions, taken again
    // whenever the strip is resized (a layout may make it far from the rectangle it was built with).
    void lay_out(QSize size);
    // The slider, the mute picture and the read-out for the gain and the mute state.
    void update_controls();
    // gainChanged and mutedChanged, once per change however the state moved.
    void notify_changes();
    // The read-out: "Mute" or the percentage.
    QString percent_text() const;
    // Room for the children at their own sizes, the read-out at its widest text.
    QSize needed_size() const;

    ViewVolumeControls* const q;
    ViewBtnImage* muteButton = nullptr;
    ViewSlider* slider = nullptr;
    ViewLabel* percentLabel = nullptr;
    float gain = 1.0f;
    bool muted = false;
    ChangeNotice<float> gainNotice;
    ChangeNotice<bool> mutedNotice;
    QSize builtSize;
};
