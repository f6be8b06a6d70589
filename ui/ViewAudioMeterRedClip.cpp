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
    const QColor colour = active && clipped ? Theme::clip_lit() : Theme::meter_unlit();
    Theme::set_background(this, backgroundRole(), colour);
}
