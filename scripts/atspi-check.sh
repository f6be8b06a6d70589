#!/usr/bin/env bash
# What a screen reader sees of the gallery: starts the application on a virtual X display with a
# private session bus and the accessibility bus, walks the accessible tree of every gallery page over
# AT-SPI (tests/atspi/walk.py) and fails on an interactive control without a name or a value
# control without its value; on each page it also drives the first slider, spin box and checkbox by
# keyboard and fails when their focus, value or state events do not arrive. Prints the counts of
# each page.
# Usage: scripts/atspi-check.sh [page...]   (pages 0..6 by default)
# Debian's own python3 runs the walk: pyatspi is a Debian package.
# OSTREVANE_APP runs another build of the application (the installed one, say).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi

build="${OSTREVANE_BUILD_DIR:-$root/build}"
work="${OSTREVANE_ATSPI_DIR:-$root/build-atspi}"
app="${OSTREVANE_APP:-$build/app/ostrevane}"
if [ -z "${OSTREVANE_APP:-}" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
  cmake --build "$build" --target ostrevane
fi
pages=("$@")
[ ${#pages[@]} -gt 0 ] || pages=(0 1 2 3 4 5 6)
rm -rf "$work"
mkdir -p "$work"

ostrevane_stop_started_on_exit

ostrevane_start_xvfb 1280x1024 "$work/xvfb.log"
pids+=("$xvfb")

ostrevane_start_session_bus "$work"
pids+=("$bus")

# The accessibility bus and its registry, answering org.a11y.Bus on the session bus.
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && { launcher=$candidate; break; }
done
[ -n "$launcher" ] || { echo "atspi-check: at-spi-bus-launcher not found" >&2; exit 1; }
"$launcher" --launch-immediately >"$work/a11y-bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0

failed=0
start=$SECONDS
for page in "${pages[@]}"; do
  OSTREVANE_START_PAGE=$page "$app" >"$work/app-$page.log" 2>&1 &
  pid=$!
  # Keys go to the window with the X focus; there is no window manager to give it.
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Ostrevane' | head -n 1 || true)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null || true
  status=0
  /usr/bin/python3 "$root/tests/atspi/walk.py" "$page" "$pid" --keys | tee "$work/page-$page.txt" || status=${PIPESTATUS[0]}
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$status" -eq 0 ] || failed=1
done
echo "atspi-check: ${#pages[@]} pages in $((SECONDS - start)) s"
grep -h '^page ' "$work"/page-*.txt
exit "$failed"
