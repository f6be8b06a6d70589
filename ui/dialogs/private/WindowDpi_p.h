#pragma once

class QWindow;

// The platform layer for the DPI a window is shown at.
namespace WindowDpi {

// Screens above this many dots per inch count as high density.
inline constexpr int standardDpi = 96;

// The DPI the window's screen is scaled to: the screen's logical DPI times the window's device
// pixel ratio, so a 150 % screen gives 144 whether the platform scales through the DPI or the ratio.
// 0 without a window.
int dots_per_inch(const QWindow* window);

}  // namespace WindowDpi
