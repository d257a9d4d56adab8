#!/usr/bin/env bash
# scripts/check-translations.py against planted faults: each case copies the sources and the
# translations, plants one fault, and the check must fail naming the text. Finally the repository
# itself must pass.  TestCheckTranslations.sh LUPDATE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo="$here/../.."
check="$repo/scripts/check-translations.py"
lupdate=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | command planting the fault (run in the copied tree) | text the failure must name
cases=(
    "NewTextNotTranslated|printf 'void f() { QT_TRANSLATE_NOOP(\"reports\", \"Planted Text\"); }\n' >src/i18n/Planted.cpp|unfinished: reports \"Planted Text\""
    "TextNoLongerUsed|sed -i 's/QT_TR_NOOP(\"E&xit\")/QT_TR_NOOP(\"Quit\")/' src/app/CSorvDlgMenus.cpp|no longer used: CSorvDlg \"E&xit\""
    "TranslationEmptied|sed -i 's#<translation>Tirage</translation>#<translation type=\"unfinished\"></translation>#' translations/aquavox_fr.ts|aquavox_fr.ts: unfinished: reports \"Draw\""
)

failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r name plant expected <<<"$row"
    tree="$work/$name"
    mkdir -p "$tree"
    cp -r "$repo/src" "$repo/translations" "$tree/"
    (cd "$tree" && eval "$plant")
    out=$(python3 "$check" "$lupdate" "$tree" 2>&1)
    rc=$?
    if [ $rc -eq 0 ] || ! grep -qF -- "$expected" <<<"$out"; then
        echo "FAILED $name: rc=$rc, expected a fault naming: $expected" >&2
        echo "$out" >&2
        failures=$((failures + 1))
    fi
done

if ! python3 "$check" "$lupdate" "$repo" >/dev/null; then
    echo "FAILED the repository's own translations" >&2
    python3 "$check" "$lupdate" "$repo" >&2
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "TestCheckTranslations: every case as expected"
exit $((failures > 0))
