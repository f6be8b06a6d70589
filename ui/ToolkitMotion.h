#pragma once

class QAbstractAnimation;

// The toolkit-wide motion setting. With reduced motion on, every toolkit animation (press dips,
// cross-fades, fades, the checkbox knob) jumps straight to its end state, for users who ask for
// less movement on screen. Off by default.
namespace ToolkitMotion {

void set_reduced_motion(bool reduced);
bool reduced_motion();

// The one way toolkit animations are started: deleted when they stop, and run to their end at
// once while reduced motion is on.
void start(QAbstractAnimation* animation);

}  // namespace ToolkitMotion
