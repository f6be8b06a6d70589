#!/usr/bin/env bash
# Takes a PNG of each gallery page of the real application under a virtual X server and writes them
# to docs/screenshots/ (installing what a fresh machine lacks, building the application first).
# The application runs with a scratch home holding a few sample media files, so the pictures show
# what a user sees rather than the folders of the machine that took them.
# Usage: scripts/screenshots.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing "${OSTREVANE_DISPLAY_PACKAGES[@]}"
# Only this script needs ImageMagick's import; xvfb and xdotool are in the common list.

build="${OSTREVANE_BUILD_DIR:-$root/build}"
out="${1:-$root/docs/screenshots}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target ostrevane
mkdir -p "$out"

# The gallery's pages, in tab order.
pages=(labels values lists media files dialogs layouts)

scratch=$(mktemp -d)
mkdir -p "$scratch/ana/Videos" "$scratch/ana/.config" "$scratch/ana/.local/share" "$scratch/ana/.cache"
for name in interview_cam_a.mov interview_cam_b.mov sunset_broll_0412.mp4 voiceover_take3.wav; do
  : >"$scratch/ana/Videos/$name"
done
# Where a private mount namespace is allowed, the scratch folder is seen as /home, so the pictures
# show /home/ana/...; elsewhere the application sees the scratch folder under its own name.
# launch runs in the background job it starts, so $! is the application itself.
if unshare --mount --map-root-user true 2>/dev/null; then
  home=/home/ana
  # Shared-memory images do not cross into the namespace: the X server would get black frames.
  launch() {
    QT_X11_NO_MITSHM=1 exec unshare --mount --map-root-user sh -c 'mount --bind "$0" /home && exec "$@"' "$scratch" "$@"
  }
else
  home="$scratch/ana"
  launch() { exec "$@"; }
fi

xvfb=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
ostrevane_start_xvfb 1024x768

for index in "${!pages[@]}"; do
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    OSTREVANE_START_PAGE=$index launch "$build/app/ostrevane" >/dev/null 2>&1 &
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
