/*
 * Holds two plain flags, starting out active and not clipped.
 */
#pragma once

class ViewAudioMeterRedClipPrivate
{
public:
    bool active = true;
    bool clipped = false;
};
