#!/usr/bin/env bash
# Compares the ABI of the built shared library with the baseline stored in abi/, one file per soname
# (abi/libostrevane-toolkit.so.2.xml.gz, abidw's XML, compressed). Only the types of the public
# headers count: what the private implementation classes hold may change freely. Added functions are
# compatible; anything else that changes (a class's size, a virtual, a removed symbol) fails, unless
# the soname was raised with it.
#
#   scripts/abi-check.sh            check the library of build/ (OSTREVANE_BUILD_DIR) against the baseline
#   scripts/abi-check.sh --update   store the library's ABI as the baseline of its soname (on purpose:
#                                   after raising the soname, or after adding to the API)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
ostrevane_install_missing abigail-tools

build="${OSTREVANE_BUILD_DIR:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
# The comparison needs the library's debug information: a build type without -g cannot be checked.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
case "$build_type" in
  RelWithDebInfo | Debug) ;;
  *) echo "abi-check: $build is a '$build_type' build, without debug information" >&2; exit 1 ;;
esac
cmake --build "$build" --target OstrevaneToolkit

# The development link names the library the build made last (a tree may hold an older soname too).
library=$(readlink -f "$build/libostrevane-toolkit.so" || true)
[ -f "$library" ] || { echo "abi-check: no built library in $build" >&2; exit 1; }
soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
baseline="$root/abi/$soname.xml.gz"

# Only the types of the public headers are compared (abi/public-types.suppr): every header outside a
# private/ folder, as the install list takes them.
suppressions="$root/abi/public-types.suppr"

if [ "${1:-}" = "--update" ]; then
  mkdir -p "$root/abi"
  abidw --no-corpus-path --no-comp-dir-path "$library" | gzip -9n >"$baseline"
  echo "abi-check: baseline of $soname stored in ${baseline#"$root"/}"
  exit 0
fi

if [ ! -f "$baseline" ]; then
  if compgen -G "$root/abi/*.xml.gz" >/dev/null; then
    # An older soname has a baseline: the soname was raised, and the new ABI starts here.
    echo "abi-check: $soname is a new soname; store its baseline with scripts/abi-check.sh --update"
    exit 0
  fi
  echo "abi-check: no baseline in abi/; store one with scripts/abi-check.sh --update" >&2
  exit 1
fi

report=$(mktemp)
stored=$(mktemp --suffix=.xml)
trap 'rm -f "$report" "$stored"' EXIT
gunzip -c "$baseline" >"$stored"
rc=0
abidiff --no-added-syms --suppressions "$suppressions" "$stored" "$library" >"$report" 2>&1 || rc=$?
if [ "$rc" -ne 0 ]; then
  cat "$report"
  echo "abi-check: $soname differs from its baseline (abidiff status $rc). A compatible library keeps" \
       "every public class's size and virtuals; otherwise raise the soname and store a new baseline" >&2
  exit 1
fi
echo "abi-check: $soname matches its baseline"
