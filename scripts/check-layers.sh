#!/usr/bin/env bash
# Fails when an include points the wrong way through the layers of src/. Checks the repository,
# or the tree named as the first argument (its src/ folder), which tests use to plant faults.
#
# Folders from the bottom up; a file may include its own folder and folders below it:
#   chain < platform < i18n < data < scoring < link < console < controls < dialogs < audit < reports
#   < events < interchange < safety < web < judges < app
# "chain" is the plain part of audit/ (the record's hash chain, no Qt), which the table modules
# use; the rest of audit/ (the history dialog) sits above dialogs.
# On top of that, scoring/ and link/ stay free of Qt, of SQLite and of every data header but the
# plain records, so the arithmetic and the wire format build and test on their own. The console
# simulator (console/) speaks the wire format only: no data header but the records either.
# The desks of app/ reach the features that follow the meet (web/, judges/, safety/,
# interchange/ and audit/'s dialog) only through the composition root, app/StationRoot, which
# alone names them; main.cpp starts the command-line verbs and may name them too.
set -euo pipefail
if [ $# -gt 0 ]; then
    cd "$1"
    list_sources() { find src -name '*.h' -o -name '*.cpp'; }
else
    cd "$(dirname "$0")/.."
    list_sources() {
        git ls-files --cached --others --exclude-standard 'src/*.h' 'src/*.cpp' 2>/dev/null ||
            find src -name '*.h' -o -name '*.cpp'
    }
fi

layers=(chain platform i18n data scoring link console controls dialogs audit reports events interchange
    safety web judges app)

# The layer of a path under src/ (a file or an include target), left in $layer.
layer_of() {
    case "$1" in
    audit/AuditRecord.* | audit/Sha256.* | audit/RecordReplay.* | audit/RecordValues.*) layer=chain ;;
    *) layer="${1%%/*}" ;;
    esac
}
# Each folder's height, looked up without a subshell: the loop below runs once per include line.
declare -A height=()
for i in "${!layers[@]}"; do height[${layers[$i]}]=$i; done
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]+)[">]'

faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}

while IFS= read -r file; do
    layer_of "${file#src/}"
    folder=$layer
    own=${height[$folder]:--1}
    [ "$own" -ge 0 ] || continue
    while IFS=: read -r line text; do
        [[ $text =~ $include_re ]] || continue
        target=${BASH_REMATCH[1]}
        layer_of "$target"
        top=$layer
        if [ "$folder" = scoring ] || [ "$folder" = link ] || [ "$folder" = chain ]; then
            case "$target" in
            Q* | Qt*/* | sqlite3.h | platform/*)
                fault "$file:$line: $folder/ must not include <$target>" ;;
            data/Records.h) ;;
            data/*) fault "$file:$line: $folder/ may include only data/Records.h of data/, not $target" ;;
            esac
        fi
        if [ "$folder" = console ]; then
            case "$target" in
            data/Records.h) ;;
            data/*) fault "$file:$line: console/ may include only data/Records.h of data/, not $target" ;;
            esac
        fi
        if [ "$target" = sqlite3.h ] && [ "${file#src/platform/velado/}" = "$file" ]; then
            fault "$file:$line: only platform/velado/ may include sqlite3.h"
        fi
        if [ "$folder" = app ]; then
            case "$file:$top" in
            src/app/StationRoot.*:* | src/app/main.cpp:*) ;;
            *:web | *:judges | *:safety | *:interchange | *:audit)
                fault "$file:$line: only the composition root (app/StationRoot) names a feature, not <$target>" ;;
            esac
        fi
        [ "$target" != "$top" ] || continue # a system header without a folder
        other=${height[$top]:--1}
        if [ "$other" -gt "$own" ]; then
            fault "$file:$line: $folder/ must not include $target ($top/ is above $folder/)"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(list_sources)

if [ "$faults" -gt 0 ]; then
    echo "check-layers: $faults include(s) against the layering" >&2
    exit 1
fi
echo "check-layers: every include points down"
