/*
 * Shows two flags as one background colour, lit only while both are set. Setters and property
 * writers all end in update_clip_colour, so flags and colour stay in step.
 */
#include "ViewAudioMeterRedClip.h"

#include "Theme.h"

ViewAudioMeterRedClip::ViewAudioMeterRedClip(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setGeometry(geometry);
    update_clip_colour();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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
    // A clip reported while inactive is remembered and lights up once the meter becomes active.
    const QColor colour = active && clipped ? Theme::clip_lit() : Theme::meter_unlit();
    Theme::set_background(this, backgroundRole(), colour);
}

void ViewAudioMeterRedClip::write_active(bool value)
{
    set_active(value);
    update_clip_colour();
}

void ViewAudioMeterRedClip::write_clipped(bool value)
{
    set_clipped(value);
    update_clip_colour();
}

QSize ViewAudioMeterRedClip::sizeHint() const
{
    return QSize(12, 12);
}

QSize ViewAudioMeterRedClip::minimumSizeHint() const
{
    return QSize(12, 12);
}
