#!/usr/bin/env bash
# Rewrites the property table of README.md (between its two property-table markers) from the
# widgets' meta-objects. With --check, only says whether the README is current (exit 1 if not).
# Usage: scripts/property-table.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${OSTREVANE_BUILD_DIR:-$root/build}"
if [ -z "${OSTREVANE_PROPERTY_TABLE:-}" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja
  cmake --build "$build" --target ostrevane_property_table >/dev/null
  OSTREVANE_PROPERTY_TABLE="$build/designer/ostrevane_property_table"
fi
table=$(QT_QPA_PLATFORM=offscreen "$OSTREVANE_PROPERTY_TABLE" 2>/dev/null)
readme="$root/README.md"
updated=$(TABLE="$table" python3 - "$readme" <<'PY'
import os, sys
text = open(sys.argv[1], encoding="utf-8").read()
begin, end = "<!-- property-table:begin -->\n", "<!-- property-table:end -->"
head, rest = text.split(begin, 1)
_, tail = rest.split(end, 1)
sys.stdout.write(head + begin + os.environ["TABLE"] + "\n" + end + tail)
PY
)
if [ "${1:-}" = "--check" ]; then
  if [ "$updated" != "$(cat "$readme")" ]; then
    echo "README.md: the property table is out of date; run scripts/property-table.sh" >&2
    exit 1
  fi
  exit 0
fi
printf '%s\n' "$updated" > "$readme"
