#!/usr/bin/env bash
# Builds the examples against a scratch install of the toolkit, takes a PNG of each under a virtual
# X server and writes them to docs/screenshots/example-<name>.png.
# Usage: scripts/example-screenshots.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing "${OSTREVANE_DISPLAY_PACKAGES[@]}"

build="${OSTREVANE_BUILD_DIR:-$root/build}"
out="${1:-$root/docs/screenshots}"
work=$(mktemp -d)
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target OstrevaneToolkit
cmake --install "$build" --prefix "$work/prefix" --component toolkit >/dev/null
cmake --install "$build" --prefix "$work/prefix" --component dev >/dev/null
cmake -S "$root/examples" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
mkdir -p "$out"

xvfb=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ostrevane_start_xvfb 1024x768

# name, window title, command line
shoot() {
  local name=$1 title=$2
  shift 2
  "$@" >/dev/null 2>&1 &
  app=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  sleep 1
  local file="$out/example-$name.png"
  import -window "$window" png:- | convert - -strip -dither None -colors 256 -define png:compression-level=9 "PNG8:$file"
  echo "$file: $(identify -format '%wx%h' "$file")"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
}
shoot render-queue "Render queue" "$work/build/render-queue/render-queue" /media/clip_0001.mov /media/clip_0002.mov /media/interview.mxf
shoot timecode-calculator "Timecode calculator" "$work/build/timecode-calculator/timecode-calculator"
shoot settings-form "Export settings" "$work/build/settings-form/settings-form"
