#pragma once

/// \file
/// The reduced-motion setting.

#include "OstrevaneToolkitExport.h"

class QAbstractAnimation;

/// The toolkit-wide reduced-motion setting and the one way animations start.
///
/// The toolkit-wide motion setting. With reduced motion on, every toolkit animation (press dips,
/// cross-fades, fades, the checkbox knob) jumps straight to its end state, for users who ask for
/// less movement on screen. Off by default.
namespace ToolkitMotion {

/// Turns reduced motion on or off for every toolkit animation.
OSTREVANE_TOOLKIT_EXPORT void set_reduced_motion(bool reduced);
/// True while reduced motion is on.
OSTREVANE_TOOLKIT_EXPORT bool reduced_motion();

/// The one way toolkit animations are started: deleted when they stop, and run to their end at
/// once while reduced motion is on.
OSTREVANE_TOOLKIT_EXPORT void start(QAbstractAnimation* animation);

}  // namespace ToolkitMotion
