#!/usr/bin/env bash
# A whole career played by the planning player: it wins every level through to the last one and
# the game stores the last level as played, well before the number of levels it may play.
# Usage: career_test.sh PATH_TO_TOLVARO_PLAY
set -uo pipefail
play=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/tool_test_setup.sh" || exit 1

"$play" --app --player plan --levels 120 --data "$work/data" >"$work/out" 2>"$work/err" ||
  fail "career: $(tail -n 5 "$work/err")"
line=$(tail -n 1 "$work/out")
echo "$line" | grep -qE '^career: levels [0-9]+, won 50, lost [0-9]+, stars [0-9]+, progress 50$' ||
  fail "the career did not win all 50 levels: $line"
levels=$(echo "$line" | sed -E 's/^career: levels ([0-9]+),.*/\1/')
[ "$levels" -lt 120 ] || fail "the career did not stop after the last level: $line"
[ "$(grep -c '^result: won' "$work/out")" -eq 50 ] || fail "not 50 won results: $(grep -c '^result: won' "$work/out")"
grep -A1 '<key>lastLevelPlayed</key>' "$work/data/settings.xml" | grep -q '<string>1</string>' ||
  fail "the last level is not stored as played"
echo "career: all passed ($line)"
