#pragma once

#include <QString>
#include <cstdint>

class ScrubGesture;

/// The state of a ViewEditableTimeSpendTotal beyond its public members.
class ViewEditableTimeSpendTotalPrivate
{
public:
    /// The current time's text when the entry opened: an edit that leaves it so reports
    /// editShownFrame, since the shown text cannot always be read back exactly.
    QString editShownText;
    /// The current time when the entry opened.
    uint32_t editShownFrame = 0;
    /// Drags on the current time; deleted before the rest of the widget.
    ScrubGesture* scrub = nullptr;
};
