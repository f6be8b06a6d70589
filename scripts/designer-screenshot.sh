#!/usr/bin/env bash
# Takes a PNG of Qt Designer with the toolkit's plugin of this build, the widget box filtered to the
# Ostrevane group and the gallery's settings form open in a preview, under a virtual X server.
# Usage: scripts/designer-screenshot.sh [output file]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing "${OSTREVANE_DISPLAY_PACKAGES[@]}" designer-qt6

build="${OSTREVANE_BUILD_DIR:-$root/build}"
out="${1:-$root/docs/designer.png}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target OstrevaneDesigner

xvfb=
app=
home=$(mktemp -d)
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
ostrevane_start_xvfb 1280x800

# A fresh settings folder: Designer starts in its default docked layout, no start-up dialog.
HOME="$home" XDG_CONFIG_HOME="$home" QT_PLUGIN_PATH="$build/plugins" \
  /usr/lib/qt6/bin/designer "$root/app/LayoutsPage.ui" >/dev/null 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Qt Designer' | head -n 1)
xdotool windowsize "$window" 1280 800 windowmove "$window" 0 0
sleep 3
# The group's class prefix in the widget box's filter, at the top of the docked widget box.
xdotool mousemove 120 91 click 1
xdotool type --delay 50 "View"
sleep 1
# The form as it runs (Form > Preview), over the form editor.
xdotool mousemove 450 300 click 1 key ctrl+r
preview=$(timeout 10 xdotool search --sync --onlyvisible --name 'Preview' | head -n 1)
xdotool windowmove "$preview" 270 90
sleep 1
import -window root png:- | convert - -strip -dither None -colors 256 -define png:compression-level=9 "PNG8:$out"
echo "$out: $(identify -format '%wx%h' "$out")"
