#!/usr/bin/env bash
# The benchmark gate of continuous integration: a short run of the widget, file-list and start-up
# benchmarks (optimised, pinned to two cores where the machine has them) that fails when a ratio of ours
# to its peer passes its bound by more than the measured noise (scripts/bench_gate.py holds the bounds
# and the margin). scripts/bench.sh takes the full table.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing libbenchmark-dev libmuparser-dev "${OSTREVANE_DISPLAY_PACKAGES[@]}"
# The optimised build of scripts/test.sh with the benchmarks added: only they are compiled here.
build="${OSTREVANE_GATE_BUILD_DIR:-$root/build}"
if [ -f "$build/CMakeCache.txt" ]; then
  cmake "$build" -DOSTREVANE_BUILD_BENCH=ON > /dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DOSTREVANE_BUILD_BENCH=ON > /dev/null
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
case "$build_type" in
  Release|RelWithDebInfo) ;;
  *) echo "benchmark gate: $build is a $build_type build; the gate measures optimised code" >&2; exit 1 ;;
esac
cmake --build "$build" --target bench_widgets widget_memory_probe bench_file_list file_list_memory_probe startup_probe
export QT_QPA_PLATFORM=offscreen
results="${OSTREVANE_GATE_RESULTS:-$build/gate-results}"
rm -rf "$results"
mkdir -p "$results"

# Two cores, as the goals are stated; on a machine with more, the last two.
pin=()
cores=$(nproc)
if [ "$cores" -gt 2 ] && command -v taskset > /dev/null; then
  pin=(taskset -c "$((cores - 2)),$((cores - 1))")
fi
runs=5
interleaved=(--benchmark_repetitions="$runs" --benchmark_enable_random_interleaving=true
             --benchmark_report_aggregates_only=true)

# A benchmark program's own output goes to its log, shown only when it fails.
run_logged() {
  local log=$1
  shift
  if ! "$@" > "$log" 2>&1; then
    cat "$log"
    echo "benchmark gate: $* failed" >&2
    exit 1
  fi
}
run_logged "$results/bench_widgets.log" "${pin[@]}" "$build/bench/bench_widgets" --benchmark_min_time=0.1 \
  "${interleaved[@]}" --benchmark_out="$results/bench_widgets.json" --benchmark_out_format=json
run_logged "$results/bench_file_list.log" "${pin[@]}" "$build/bench/bench_file_list" \
  --benchmark_filter='/(ours|listview_uniform)/100000(/|$)' "${interleaved[@]}" \
  --benchmark_out="$results/bench_file_list.json" --benchmark_out_format=json

# Start-up and memory in fresh processes (the probes of scripts/bench.sh).
ostrevane_run_probes "$build" "$results" "$runs" "${pin[@]}"

python3 "$root/scripts/bench_gate.py" "$results"
