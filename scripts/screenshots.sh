#!/usr/bin/env bash
# Takes a PNG of each gallery page of the real application under a virtual X server and writes them
# to docs/screenshots/ (installing what a fresh machine lacks, building the application first).
# Usage: scripts/screenshots.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
# Only this script needs ImageMagick's import; xvfb and xdotool are in the common list.
ostrevane_install_missing imagemagick

build="${OSTREVANE_BUILD_DIR:-$root/build}"
out="${1:-$root/docs/screenshots}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target ostrevane
mkdir -p "$out"

# The gallery's pages, in tab order.
pages=(labels values lists media files dialogs layouts)

display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

for index in "${!pages[@]}"; do
  OSTREVANE_START_PAGE=$index "$build/app/ostrevane" >/dev/null 2>&1 &
  app=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ostrevane : ' | head -n 1)
  # Let the first frames (and the picture buttons' fades) settle before taking the picture.
  sleep 1
  file="$out/$((index + 1))-${pages[$index]}.png"
  # A dark interface needs no more than 256 colours; the files stay small.
  import -window "$window" png:- | convert - -strip -dither None -colors 256 -define png:compression-level=9 "PNG8:$file"
  echo "$file: $(identify -format '%wx%h' "$file")"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
done
