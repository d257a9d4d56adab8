#!/usr/bin/env bash
# scripts/check-layers.sh against planted includes: each case is a tree holding one file with one
# include, and the check must fail (a fault named at that file) or pass as the table says.
# Finally the repository itself must pass.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | file | included header | expected (fault or pass)
cases=(
    "DeskNamesLiveResults|src/app/ScoringDesk.cpp|web/LiveResultsFeature.h|fault"
    "DeskHeaderNamesJudgesDevices|src/app/ScoringDesk.h|judges/JudgeDevices.h|fault"
    "SessionNamesBackups|src/app/MeetSession.cpp|safety/BackupFeature.h|fault"
    "WindowNamesTheImportDialog|src/app/CSorvDlg.cpp|interchange/ImportEntriesDialog.h|fault"
    "DeskNamesTheHistoryDialog|src/app/EntriesDesk.cpp|audit/HistoryDialog.h|fault"
    "DeskReadsTheChain|src/app/EntriesDesk.cpp|audit/AuditRecord.h|pass"
    "DeskUsesTheEventCommands|src/app/EntriesDesk.cpp|events/EventHost.h|pass"
    "RootNamesEveryFeature|src/app/StationRoot.cpp|web/LiveResultsFeature.h|pass"
    "RootHeaderMayToo|src/app/StationRoot.h|judges/JudgeDevices.h|pass"
    "MainStartsTheVerbs|src/app/main.cpp|safety/CommandLine.h|pass"
    "FeatureReachesUp|src/web/LiveResults.cpp|app/ScoringDesk.h|fault"
    "ArithmeticTakesQt|src/scoring/PanelScore.cpp|QString|fault"
)

failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r name file header expected <<<"$row"
    tree="$work/$name"
    mkdir -p "$tree/$(dirname "$file")"
    printf '#include "%s"\n' "$header" >"$tree/$file"
    out=$(bash "$check" "$tree" 2>&1)
    rc=$?
    if [ "$expected" = fault ]; then
        if [ $rc -eq 0 ] || ! grep -q "^$file:1: " <<<"$out"; then
            echo "FAIL $name: $file including $header was not caught: $out"
            failures=$((failures + 1))
            continue
        fi
    elif [ $rc -ne 0 ]; then
        echo "FAIL $name: $file including $header was refused: $out"
        failures=$((failures + 1))
        continue
    fi
    echo "ok   $name"
done

if ! out=$(bash "$check" 2>&1); then
    echo "FAIL Repository: $out"
    failures=$((failures + 1))
else
    echo "ok   Repository"
fi
[ $failures -eq 0 ]
