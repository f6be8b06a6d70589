#include "ViewAudioMeterRedClip.h"

#include "Theme.h"

ViewAudioMeterRedClip::ViewAudioMeterRedClip(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setGeometry(geometry);
    update_clip_colour();
}

void ViewAudioMeterRedClip::set_active(bool value)
{
    active = value;
    update_clip_colour();
}

void ViewAudioMeterRedClip::set_clipped(bool value)
{
    clipped = value;
    update_clip_colour();
}

void ViewAudioMeterRedClip::update_clip_colour()
{
    const QColor colour = active && clipped ? QColor(245, 70, 70) : QColor(23, 29, 35);
    Theme::set_background(this, backgroundRole(), colour);
}
