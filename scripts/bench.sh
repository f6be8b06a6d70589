#!/usr/bin/env bash
# Builds the benchmarks in Release (installing what a fresh machine lacks), runs each of them with its
# peer in the same run, and prints one table of our figures beside the peers'.
# Extra arguments go to the Google Benchmark programs, e.g. --benchmark_filter=expr.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing libbenchmark-dev libmuparser-dev "${OSTREVANE_DISPLAY_PACKAGES[@]}"
build="${OSTREVANE_BENCH_BUILD_DIR:-$root/build-bench}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DOSTREVANE_BUILD_BENCH=ON -DOSTREVANE_BUILD_TESTS=OFF
fi
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
results="$build/results"
mkdir -p "$results"
runs=${OSTREVANE_BENCH_RUNS:-7}

# The widget and file-list figures are short and move with the machine's load: each is taken several
# times, ours and the peer interleaved at random, and the table reads the medians.
widget_repetitions=${OSTREVANE_BENCH_WIDGET_REPETITIONS:-5}
for source in "$root"/bench/bench_*.cpp; do
  name=$(basename "$source" .cpp)
  program="$build/bench/$name"
  extra=()
  if [ "$name" = bench_widgets ] || [ "$name" = bench_file_list ]; then
    extra=(--benchmark_repetitions="$widget_repetitions" --benchmark_enable_random_interleaving=true
           --benchmark_report_aggregates_only=true)
  fi
  echo "== $name"
  "$program" --benchmark_out="$results/$name.json" --benchmark_out_format=json "${extra[@]}" "$@"
  echo
done

# Start-up and memory are measured in fresh processes, several times each; the table takes the median.
: > "$results/startup.txt"
: > "$results/label_memory.txt"
: > "$results/widget_memory.txt"
: > "$results/file_list_memory.txt"
ostrevane_run_probes "$build" "$results" "$runs"
for _ in $(seq "$runs"); do
  "$build/bench/label_memory_probe" view >> "$results/label_memory.txt" 2>/dev/null
  "$build/bench/label_memory_probe" plain >> "$results/label_memory.txt" 2>/dev/null
done

echo "== Summary ($(date -u +%Y-%m-%d), $(nproc) cores)"
python3 "$root/scripts/bench_table.py" "$results"
