#!/usr/bin/env bash
# Builds the application (installing what a fresh machine lacks) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
build="${OSTREVANE_BUILD_DIR:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target ostrevane
exec "$build/app/ostrevane" "$@"
