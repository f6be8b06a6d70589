#pragma once

#include <QSize>
#include <cstdint>

class ViewBtnImage;

/// The state of a ViewBtnRunPauseStopProcess: the owner's task state and the two buttons.
class ViewBtnRunPauseStopProcessPrivate
{
public:
    /// The owner's TaskState, any number it gave.
    uint32_t taskState = 0;
    /// Tag 1: play, or pause while running.
    ViewBtnImage* playPauseButton = nullptr;
    /// Tag 2.
    ViewBtnImage* stopButton = nullptr;
    /// The children keep the places the constructor gave them.
    QSize builtSize;
};
