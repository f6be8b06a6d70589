#!/usr/bin/env bash
# Keeps the catalogues in translations/ in step with the sources.
#   scripts/translations.sh update   adds the new texts of the sources to every catalogue (unfinished)
#                                    and drops those the sources no longer have
#   scripts/translations.sh check    fails, naming them, when a text of the sources has no finished
#                                    translation in a catalogue; the catalogues are left as they are
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
lupdate=/usr/lib/qt6/bin/lupdate
mode="${1:-check}"

# A catalogue's name says which sources it translates: ostrevane-toolkit_* the toolkit, ostrevane_* the application.
sources_of() {
  case "$(basename "$1")" in
    ostrevane-toolkit_*) echo "$root/ui $root/expr $root/util" ;;
    ostrevane_*) echo "$root/app" ;;
    *) echo "unknown catalogue $1" >&2; exit 2 ;;
  esac
}

run_lupdate() {  # catalogue, then the sources
  local ts=$1; shift
  # shellcheck disable=SC2068
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui "$@" -ts "$ts"
}

status=0
for ts in "$root"/translations/*.ts; do
  # shellcheck disable=SC2046
  case "$mode" in
    update) run_lupdate "$ts" $(sources_of "$ts") ;;
    check)
      scratch=$(mktemp -d)
      cp "$ts" "$scratch/"
      copy="$scratch/$(basename "$ts")"
      run_lupdate "$copy" $(sources_of "$ts")
      # An entry lupdate added, or one whose text changed, is unfinished; so is an empty translation.
      missing=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        t = message.find('translation')
        forms = list(t.iter('numerusform')) or [t]
        if t.get('type') in ('unfinished', 'vanished', 'obsolete') or any(not (f.text or '').strip() for f in forms):
            if t.get('type') not in ('vanished', 'obsolete'):
                print(f"  {name}: {message.findtext('source')!r}")
PY
)
      if [ -n "$missing" ]; then
        echo "$(basename "$ts"): texts without a finished translation:"
        echo "$missing"
        status=1
      fi
      rm -rf "$scratch"
      ;;
    *) echo "usage: $0 update|check" >&2; exit 2 ;;
  esac
done
[ "$mode" = check ] && [ $status -eq 0 ] && echo "translations: every text has a finished translation"
exit $status
