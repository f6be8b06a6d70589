#!/usr/bin/env bash
# End-to-end run of the installed application on a virtual X display: real focus, real input events,
# real pop-ups, drag and drop from a second X client and the reveal through a stand-in file manager
# on a private session bus. Each scenario drives the gallery with xdotool, checks the event log the
# application writes to the file OSTREVANE_EVENT_LOG names, and ends with a screenshot in
# build-e2e/screenshots/ (kept by CI). Widgets are found through tests/e2e/e2e_geometry, which
# measures the gallery on the same display, so the script follows layout changes.
# Then the same application under a headless Weston compositor (Qt's Wayland platform) walks every
# page, dialog and menu by itself (OSTREVANE_TOUR, app/GalleryTour.h) and must print no warning; and
# a soak on the X display repeats that walk OSTREVANE_SOAK_CYCLES times (60 by default, about a
# minute and a half), sampling the resident memory after each cycle: the run fails when the memory
# grew over the second half of the cycles by more than the event log's lines may take (see
# soak_bound below). OSTREVANE_SOAK_CYCLES=0 leaves the soak out.
# Usage: scripts/e2e.sh [scenario...]   (all scenarios by default; wayland and soak are scenarios too)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing "${OSTREVANE_DISPLAY_PACKAGES[@]}"
# The compositor and Qt's platform plugin for it.
ostrevane_install_missing weston qt6-wayland

build="${OSTREVANE_BUILD_DIR:-$root/build}"
work="${OSTREVANE_E2E_DIR:-$root/build-e2e}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target ostrevane e2e_geometry e2e_file_manager e2e_drag_source
rm -rf "$work"
mkdir -p "$work/screenshots" "$work/files"
# Only what runs the application: the rest of the build (the Designer plugin, the documentation) was
# not made by the targets above.
for component in toolkit app; do
  cmake --install "$build" --prefix "$work/prefix" --component "$component" >/dev/null
done
app="$work/prefix/bin/ostrevane"
helpers="$build/tests/e2e"
events="$work/events.log"
shown="$work/shown-items.log"
shots="$work/screenshots"

ostrevane_stop_started_on_exit

# --- the display, the session bus and the file manager --------------------------------------------
ostrevane_start_xvfb 1280x1024 "$work/xvfb.log"
pids+=("$xvfb")

# No service directories: no real file manager answers.
ostrevane_start_session_bus "$work"
pids+=("$bus")
export QT_QPA_PLATFORM=xcb

"$helpers/e2e_file_manager" "$shown" >"$work/file-manager.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q ready "$work/file-manager.out" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$work/file-manager.out" || { echo "e2e: the stand-in file manager did not start" >&2; exit 1; }

# --- where the widgets are ---------------------------------------------------------------------
"$helpers/e2e_geometry" >"$work/geometry.txt" 2>"$work/geometry.log"
declare -A geometry
while read -r name x y w h; do geometry[$name]="$x $y $w $h"; done <"$work/geometry.txt"

# --- the application ------------------------------------------------------------------------------
OSTREVANE_EVENT_LOG="$events" "$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ostrevane : ' | head -n 1)
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 0.5

# --- helpers -----------------------------------------------------------------------------------------
mark=0
current=start
begin() {
  current=$1
  mark=$(wc -l <"$events")
  echo "e2e: $current"
}
screenshot() { import -window root "$shots/$1.png"; }
fail() {
  echo "e2e: FAILED in $current: $*" >&2
  echo "--- last lines of the event log:" >&2
  tail -n 15 "$events" >&2 || true
  screenshot "FAILED-$current" || true
  exit 1
}
# Waits (5 s at most) until a line written since the scenario began contains every given text.
expect() {
  local n
  for n in $(seq 50); do
    if tail -n +"$((mark + 1))" "$events" | line_has_all "$@"; then return 0; fi
    sleep 0.1
  done
  fail "no event line with: $*"
}
line_has_all() {
  local line text ok
  while IFS= read -r line; do
    ok=1
    for text in "$@"; do [[ $line == *"$text"* ]] || { ok=0; break; }; done
    [ $ok -eq 1 ] && return 0
  done
  return 1
}
# The centre of a measured widget, or a point at a fraction of its width: at NAME [x-fraction]
at() {
  local box=${geometry[$1]:-}
  [ -n "$box" ] || fail "the gallery has no widget $1"
  read -r x y w h <<<"$box"
  local fraction=${2:-50}
  echo "$((x + w * fraction / 100)) $((y + h / 2))"
}
click() {
  read -r px py <<<"$(at "$1" "${2:-50}")"
  xdotool mousemove --sync "$px" "$py" click 1
  sleep 0.2
}
keys() { xdotool key --delay 30 "$@"; sleep 0.2; }
type_text() { xdotool type --delay 20 "$1"; }
show_page() { click "tab.$1"; sleep 0.3; }

# --- scenarios --------------------------------------------------------------------------------------
# The keyboard starts on the tab row: Ctrl+Tab goes to the next page, Tab through the rest of the
# row reaches the page's first control, the text entry.
scenario_keyboard() {
  begin keyboard
  local tabs=0
  while [ -n "${geometry[tab.$tabs]:-}" ]; do tabs=$((tabs + 1)); done
  keys ctrl+Tab
  local n
  for n in $(seq $((tabs - 2))); do keys Tab; done
  keys Tab ctrl+a
  type_text "typed by keys"
  keys Return
  expect "ViewTextEntry_EndEdit tag=1" "text=typed by keys"
  screenshot 01-keyboard
}

scenario_labels() {
  begin labels
  show_page 0
  click labels.type1
  expect "ViewLabel_Clic tag=1"
  screenshot 02-labels
}

scenario_values() {
  begin values
  show_page 1
  click values.floatEval 30
  keys ctrl+a
  type_text "2*pi"
  keys Return
  expect "ViewSpinboxFloatEval_Changed tag=3 value=6.28319"
  # Past the int range: refused, the default (0) stays.
  click values.intEval 30
  keys ctrl+a
  type_text "3000000000"
  keys Return
  expect "ViewSpinboxIntEval_Changed tag=4 value=0"
  click values.spinInt.up
  expect "ViewSpinBoxInt value=6"
  read -r sx sy <<<"$(at values.slider 50)"
  read -r ex _ <<<"$(at values.slider 95)"
  xdotool mousemove --sync "$sx" "$sy" mousedown 1
  xdotool mousemove --sync $(((sx + ex) / 2)) "$sy" mousemove --sync "$ex" "$sy" mouseup 1
  expect "ViewSlider_Changed tag=5"
  screenshot 03-values
}

# The choice made in the menu is the combo box's: opened again, it reports the chosen index.
scenario_combo() {
  begin combo
  show_page 2
  click lists.codec
  expect "ViewCombobox2_Clic tag=6" "index=2"
  click lists.codecmenu.1
  expect "ViewCombobox2_ValueChanged tag=6" "index=1"
  mark=$(wc -l <"$events")
  click lists.codec
  expect "ViewCombobox2_Clic tag=6" "index=1"
  keys Escape
  # Escape closed the menu: the next click opens it again instead of choosing in it.
  mark=$(wc -l <"$events")
  click lists.codec
  expect "ViewCombobox2_Clic tag=6" "index=1"
  screenshot 04-combo
  keys Escape
}

scenario_drop() {
  begin drop
  show_page 2
  printf 'take one\n' >"$work/files/take 1.wav"
  printf 'take two\n' >"$work/files/take;2 \$(x).wav"
  "$helpers/e2e_drag_source" 1000 100 "$work/files/take 1.wav" "$work/files/take;2 \$(x).wav" \
    >"$work/drag-source.log" 2>&1 &
  local source_pid=$!
  pids+=($source_pid)
  xdotool search --sync --onlyvisible --name '^e2e drag source$' >/dev/null
  sleep 0.3
  read -r tx ty <<<"$(at lists.files)"
  xdotool mousemove --sync 1060 140 mousedown 1
  local step
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((1060 + (tx - 1060) * step / 8)) $((140 + (ty - 140) * step / 8))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  expect "ViewDragAndDropFilesListDelegate_ListChanged tag=1" "entries=3"
  screenshot 05-drop
  kill "$source_pid" 2>/dev/null || true
}

scenario_reveal() {
  begin reveal
  show_page 4
  : >"$shown"
  click files.link0 20
  local uri="file://$work/prefix/bin/ostrevane"
  local n
  for n in $(seq 50); do grep -qF "ShowItems $uri" "$shown" && break; sleep 0.1; done
  grep -qF "ShowItems $uri" "$shown" || fail "the file manager was not asked to show $uri"
  screenshot 06-reveal
}

# Every dialog is answered from the keyboard: Shift+Tab goes back round to its last button (from the
# first answer, the entry or the text where it opens) and Return gives that answer; the string
# question gets a name typed first.
scenario_dialogs() {
  begin dialogs
  show_page 5
  local i=0
  while [ -n "${geometry[dialogs.open.$i]:-}" ]; do
    click "dialogs.open.$i"
    sleep 0.4
    if [ $i -eq 3 ]; then
      keys ctrl+a
      type_text "E2E preset"
      screenshot "07-dialog-$((i + 1))"
      keys shift+Tab Return
      expect "clic_btn_dialog_" "tag=4" "text=E2E preset"
    else
      screenshot "07-dialog-$((i + 1))"
      keys shift+Tab Return
      expect "clic_btn_dialog_" "tag=$((i + 1))"
    fi
    xdotool windowfocus --sync "$window"
    mark=$(wc -l <"$events")
    i=$((i + 1))
  done
  [ $i -gt 0 ] || fail "no dialog buttons measured"
}

scenario_media() {
  begin media
  show_page 3
  click media.run
  expect "ViewBtnRunPauseStopProcess_clic_play"
  screenshot 08-media
}

# An open menu follows its window's size: a click outside the menu still cancels it.
scenario_resize_menu() {
  begin resize-menu
  show_page 2
  click lists.codec
  expect "ViewCombobox2_Clic tag=6"
  xdotool windowsize --sync "$window" 1100 850
  sleep 0.5
  screenshot 09-resize-menu
  # A click in the area the window gained cancels the menu, which covers its whole window.
  read -r wx wy <<<"$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XY]=//p' | tr '\n' ' ')"
  xdotool mousemove --sync $((wx + 1050)) $((wy + 800)) click 1
  sleep 0.3
  xdotool windowsize --sync "$window" 800 600
  sleep 0.5
  # The menu is gone: a click on the combo box opens it again instead of choosing in it.
  mark=$(wc -l <"$events")
  click lists.codec
  expect "ViewCombobox2_Clic tag=6"
  keys Escape
}

# The language follows LANG and LANGUAGE at start; the application has no control that switches it
# at run time (the offscreen tests switch it).

# --- runs of their own, after the driven one -----------------------------------------------------
# Every line the application prints under Weston, in this pattern; only debug and info lines pass.
message_pattern='%{type}: %{category}: %{message}'

# Every page, dialog and menu once under a headless Weston, without X (no fallback to xcb), then
# the application quits by itself: any warning line fails, as it would show on a Wayland desktop.
scenario_wayland() {
  begin wayland
  local runtime="$work/wayland" socket=ostrevane-e2e
  mkdir -m 700 "$runtime"
  XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
  local weston_pid=$!
  pids+=($weston_pid)
  for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
  [ -S "$runtime/$socket" ] || fail "Weston did not start (see $work/weston.log)"
  local log="$work/wayland-app.log" tour_events="$work/wayland-events.log"
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_MESSAGE_PATTERN="$message_pattern" OSTREVANE_TOUR=1 OSTREVANE_EVENT_LOG="$tour_events" \
    timeout 120 "$app" >"$log" 2>&1 || { cat "$log" >&2; fail "the application under Weston ended with status $?"; }
  local warnings
  warnings=$(grep -Ev '^(debug|info): ' "$log" || true)
  [ -z "$warnings" ] || { printf '%s\n' "$warnings" >&2; fail "warning lines under Weston (all in $log)"; }
  # Every dialog was opened and answered.
  [ "$(grep -c 'clic_btn_dialog_1' "$tour_events")" -ge 7 ] || fail "the walk under Weston did not answer every dialog"
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
}

# What the second half of the soak may add to the resident memory: the event log's lines and
# nothing else. The panel keeps every line (up to ContentPanel::fullLogLineLimit, far above a
# soak's count), its view the newest ContentPanel::viewLineLimit, and the full log, opened once a
# cycle, shows them all again: measured on X, about 2.1 KB a line of the walk's (0.35 in the list,
# 0.8 in each view). Each line may take soak_bytes_per_line, plus soak_slack_kb once for the
# allocator's granularity; without the log the walk grows by under 3 KB a cycle.
soak_bytes_per_line=2560
soak_slack_kb=512
scenario_soak() {
  begin soak
  local cycles=${OSTREVANE_SOAK_CYCLES:-60}
  [ "$cycles" -gt 0 ] || return 0
  [ "$cycles" -ge 4 ] || fail "OSTREVANE_SOAK_CYCLES must be 0 or at least 4"
  local report="$work/soak-rss.log" soak_events="$work/soak-events.log"
  OSTREVANE_TOUR=$cycles OSTREVANE_TOUR_LOG="$report" OSTREVANE_EVENT_LOG="$soak_events" \
    timeout $((cycles * 20 + 60)) "$app" >"$work/soak-app.log" 2>&1 || fail "the soak's application ended with status $?"
  [ "$(grep -c '^cycle ' "$report")" -eq "$cycles" ] || fail "the soak did not report every cycle (see $report)"
  local half=$((cycles / 2))
  local rss_half rss_end lines_half lines_end
  rss_half=$(awk -v n="$half" '$1 == "cycle" && $2 == n {print $4}' "$report")
  rss_end=$(awk -v n="$cycles" '$1 == "cycle" && $2 == n {print $4}' "$report")
  # Lines logged per cycle: the tour logs the same every cycle, so the half's share of the total.
  lines_end=$(wc -l <"$soak_events")
  lines_half=$((lines_end - lines_end * half / cycles))
  local growth=$((rss_end - rss_half))
  local bound=$((lines_half * soak_bytes_per_line / 1024 + soak_slack_kb))
  echo "e2e: soak of $cycles cycles: $(sed -n 's/^start rss_kb //p' "$report") KB at start, $rss_half KB at cycle $half," \
    "$rss_end KB at cycle $cycles: +$growth KB over the second half ($lines_half log lines; bound $bound KB)"
  [ "$growth" -le "$bound" ] || fail "memory grew by $growth KB over the soak's second half, more than the log allows ($bound KB)"
}

scenarios=(keyboard labels values combo drop reveal dialogs media resize_menu)
after=(wayland soak)
if [ $# -gt 0 ]; then
  scenarios=() after=()
  for scenario in "$@"; do
    case $scenario in wayland | soak) after+=("$scenario") ;; *) scenarios+=("$scenario") ;; esac
  done
fi
for scenario in "${scenarios[@]}"; do
  kill -0 "$app_pid" 2>/dev/null || fail "the application is gone"
  "scenario_$scenario"
done

# Quit from the keyboard: the application ends by itself, with success.
begin quit
xdotool windowfocus --sync "$window"
keys ctrl+q
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "Ctrl+Q did not end the application"
wait "$app_pid" || fail "the application ended with status $?"

for scenario in "${after[@]}"; do "scenario_$scenario"; done
echo "e2e: all scenarios passed; screenshots in $shots"
