#include "ToolkitMotion.h"

#include <QAbstractAnimation>

namespace {
bool reducedMotion = false;
}  // namespace

namespace ToolkitMotion {

void set_reduced_motion(bool reduced)
{
    reducedMotion = reduced;
}

bool reduced_motion()
{
    return reducedMotion;
}

void start(QAbstractAnimation* animation)
{
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    // Property animations write their values only while running, so the jump is made after the
    // start; reaching the total duration stops the animation, which then deletes itself.
    if (reducedMotion)
        animation->setCurrentTime(animation->totalDuration());
}

}  // namespace ToolkitMotion
