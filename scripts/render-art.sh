#!/usr/bin/env bash
# Regenerates every picture in resources/RESSOURCES_UI from its SVG source in resources/art.
# The renders are committed, so the build never needs this; run it after editing a source.
# Each SVG's own width and height are its render size: twice the size the widgets show it at,
# so the pictures stay sharp on 2x screens. The application icon is rendered at the sizes the
# desktop and the .ico need.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
art="$root/resources/art"
out="$root/resources/RESSOURCES_UI"
ico_sizes=(32 64 256)

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2; exit 1; }
mkdir -p "$out"

for svg in "$art"/*.svg; do
  name="$(basename "$svg" .svg)"
  [ "$name" = OSTREVANE ] && continue
  rsvg-convert -o "$out/$name.png" "$svg"
done

for size in 256 512; do
  rsvg-convert -w "$size" -h "$size" -o "$out/OSTREVANE_${size}x${size}.png" "$art/OSTREVANE.svg"
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
icons=()
for size in "${ico_sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" -o "$tmp/$size.png" "$art/OSTREVANE.svg"
  icons+=("$tmp/$size.png")
done
python3 "$root/scripts/pack-ico.py" "$out/OSTREVANE.ico" "${icons[@]}"

echo "Rendered $(ls "$out" | wc -l) files into $out"
