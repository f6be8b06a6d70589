/*
 * Paints a plain patch whose background depends on two flags held in the private object. Writes
 * through any of the setters end in set_active or set_clipped, which store the flag, call
 * update_clip_colour and emit a change signal if the value differs.
 */
#include "ViewAudioMeterRedClip.h"

#include "Theme.h"
#include "ViewAudioMeterRedClip_p.h"

ViewAudioMeterRedClip::ViewAudioMeterRedClip(QWidget* parent, QRect geometry)
    : QWidget(parent), d(std::make_unique<ViewAudioMeterRedClipPrivate>())
{
    setAutoFillBackground(true);
    setGeometry(geometry);
    update_clip_colour();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ViewAudioMeterRedClip::~ViewAudioMeterRedClip() = default;

bool ViewAudioMeterRedClip::is_active() const
{
    return d->active;
}

bool ViewAudioMeterRedClip::is_clipped() const
{
    return d->clipped;
}

void ViewAudioMeterRedClip::set_active(bool value)
{
    // Compared before the store, since afterwards the two are equal. Calling set_active(true)
    // twice from false recolours twice but emits once, and the slots already find the new flag and
    // colour.
    const bool moved = value != d->active;
    d->active = value;
    update_clip_colour();
    if (moved)
        emit activeChanged(value);
}

void ViewAudioMeterRedClip::set_clipped(bool value)
{
    const bool moved = value != d->clipped;
    d->clipped = value;
    update_clip_colour();
    if (moved)
        emit clippedChanged(value);
}

void ViewAudioMeterRedClip::update_clip_colour()
{
    // Clipped while inactive stays unlit, but the flag is kept, so a later set_active(true) lights
    // the patch.
    const QColor colour = d->active && d->clipped ? Theme::clip_lit() : Theme::meter_unlit();
    Theme::set_background(this, backgroundRole(), colour);
}

bool ViewAudioMeterRedClip::isActive() const
{
    return d->active;
}

bool ViewAudioMeterRedClip::isClipped() const
{
    return d->clipped;
}

void ViewAudioMeterRedClip::setActive(bool value)
{
    set_active(value);
}

void ViewAudioMeterRedClip::setClipped(bool value)
{
    set_clipped(value);
}

void ViewAudioMeterRedClip::write_active(bool value)
{
    set_active(value);
}

void ViewAudioMeterRedClip::write_clipped(bool value)
{
    set_clipped(value);
}

QSize ViewAudioMeterRedClip::sizeHint() const
{
    return QSize(12, 12);
}

QSize ViewAudioMeterRedClip::minimumSizeHint() const
{
    return QSize(12, 12);
}
