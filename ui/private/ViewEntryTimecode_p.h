#pragma once

#include "TimecodeFormats.h"

class View_SimpleImage;

/// The state of a ViewEntryTimecode: the rate its labels are read at and the last good one.
class ViewEntryTimecodePrivate
{
public:
    /// True once a frame rate is set.
    bool hasRate = false;
    /// The frame rate set.
    FrameRate rate{0, 0};
    /// Drop-frame as the owner asked for it.
    bool dropFrameRequested = false;
    /// Drop-frame as counted: only at the rates that have it.
    bool dropFrameInUse = false;
    /// The label shown while the text is not a time.
    TimecodeFields lastGood;
    /// Shown beside a text that is no timecode; a child of the entry.
    View_SimpleImage* errorPicture = nullptr;
    /// Eighths of a degree of wheel turn not yet stepped.
    int wheelRemainder = 0;
    /// The text change under way comes from the user (QLineEdit says so just before it).
    bool userEdit = false;
    /// The entry is writing its own text: not a text the owner set.
    bool ownWrite = false;
};
