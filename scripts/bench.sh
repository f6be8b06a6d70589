#!/usr/bin/env bash
# Builds the benchmarks in Release (installing what a fresh machine lacks) and runs each of them:
# every bench_* program of bench/ (Google Benchmark), then every other program there once.
# Extra arguments go to the Google Benchmark programs, e.g. --benchmark_filter=expr.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
build="${OSTREVANE_BENCH_BUILD_DIR:-$root/build-bench}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DOSTREVANE_BUILD_BENCH=ON -DOSTREVANE_BUILD_TESTS=OFF
fi
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen

for source in "$root"/bench/*.cpp; do
  name=$(basename "$source" .cpp)
  echo "== $name"
  case "$name" in
    bench_*) "$build/bench/$name" "$@" ;;
    *) "$build/bench/$name" ;;
  esac
  echo
done
