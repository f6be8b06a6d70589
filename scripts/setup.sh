#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with, when any is missing.
# (The form loader of qt6-tools-dev needs libqt6opengl6-dev, which Debian does not pull in.)
# Sourced by run.sh and test.sh; quick when everything is already there.
set -euo pipefail

# What building and running the application needs; the scripts of testing, benchmarking and
# packaging add the tools they use themselves (OSTREVANE_TEST_PACKAGES and their own lists).
OSTREVANE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-tools-dev libqt6opengl6-dev qt6-l10n-tools qt6-translations-l10n
  fonts-roboto-unhinted libebur128-dev
)
# The test suite: a private session bus for the file manager's stand-in.
OSTREVANE_TEST_PACKAGES=(dbus-daemon)
# Real windows on a virtual display, driven and photographed.
OSTREVANE_DISPLAY_PACKAGES=(xvfb xdotool imagemagick dbus-daemon)

ostrevane_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A virtual X display on the first free number, at <width>x<height>, its output to the log given
# (none by default): exports DISPLAY, sets xvfb to the server's process and returns once the display
# answers (or after ten seconds).
ostrevane_start_xvfb() {
  local size=$1 log=${2:-/dev/null} number=99
  while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 "${size}x24" -dpi 96 -nolisten tcp >"$log" 2>&1 &
  xvfb=$!
  export DISPLAY=":$number"
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

# The processes a script starts for itself (display, buses, programs) go into pids; they are stopped,
# and waited for, when the script exits.
ostrevane_stop_started_on_exit() {
  pids=()
  trap ostrevane_stop_started EXIT
}
ostrevane_stop_started() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

# A private session bus listening in <folder>, with no service directories (nothing can be started on
# demand): exports DBUS_SESSION_BUS_ADDRESS, sets bus to the daemon's process and returns once the
# bus answers (or after five seconds).
ostrevane_start_session_bus() {
  local folder=$1
  cat >"$folder/bus.conf" <<CONF
<busconfig><type>session</type><listen>unix:dir=$folder</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
</policy></busconfig>
CONF
  dbus-daemon --config-file="$folder/bus.conf" --nofork --print-address=1 >"$folder/bus.address" 2>"$folder/bus.log" &
  bus=$!
  for _ in $(seq 50); do [ -s "$folder/bus.address" ] && break; sleep 0.1; done
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus.address")
  export DBUS_SESSION_BUS_ADDRESS
}

# The benchmarks' probes, each in a fresh process, <runs> times in turn: start-up, memory per widget
# kind and per file-list entry, appended to <results>/startup.txt, widget_memory.txt and
# file_list_memory.txt (widget_kinds.txt names the kinds). Any further arguments start each probe
# (taskset, say).
ostrevane_run_probes() {
  local build=$1 results=$2 runs=$3
  shift 3
  local kinds kind side mode
  "$build/bench/widget_memory_probe" > "$results/widget_kinds.txt" 2>/dev/null
  kinds=$(wc -l < "$results/widget_kinds.txt")
  for _ in $(seq "$runs"); do
    for mode in ostrevane stock bare; do
      OSTREVANE_LAUNCH_NS=$(date +%s%N) "$@" "$build/bench/startup_probe" "$mode" >> "$results/startup.txt" 2>/dev/null
    done
    for kind in $(seq 0 $((kinds - 1))); do
      for side in ours stock; do
        "$@" "$build/bench/widget_memory_probe" "$kind" "$side" >> "$results/widget_memory.txt" 2>/dev/null
      done
    done
    for mode in list listview; do
      "$@" "$build/bench/file_list_memory_probe" "$mode" >> "$results/file_list_memory.txt" 2>/dev/null
    done
  done
}

ostrevane_install_missing "${OSTREVANE_PACKAGES[@]}"
