#!/usr/bin/env bash
# tolvaro_levels from the outside: level 48, whose chains run through rainbows, ends its innings
# from every one of 20 seeds with both players; the report counts each player's wins and median
# runs per level beside the level's numbers, draws its figure, and fails on an innings that did
# not end.
# Usage: levels_test.sh PATH_TO_TOLVARO_LEVELS
set -uo pipefail
tool=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/tool_test_setup.sh" || exit 1

"$tool" --play 48 --seeds 20 >"$work/plays" 2>"$work/err" || fail "level 48: $(cat "$work/err")"
[ "$(wc -l <"$work/plays")" -eq 40 ] || fail "level 48: not 40 plays: $(cat "$work/plays")"
for player in greedy plan; do
  for seed in $(seq 1 20); do
    grep -qE "^play: level 48, player $player, seed $seed, (won|lost), runs [0-9]+, target 41$" "$work/plays" ||
      fail "level 48, $player, seed $seed: $(grep "player $player, seed $seed," "$work/plays")"
  done
done
[ -z "$(ls -A "$TMPDIR")" ] || fail "the plays left their folders: $(ls -A "$TMPDIR")"

# Level 1 (4 colours, 8 balls, 4 wickets, target 8): greedy wins 3 of 4 (runs 9 10 12 5, median
# 9.5), the planner 1 of 4 (runs 9 3 4 2, median 3.5).
cat >"$work/made" <<'PLAYS'
play: level 1, player greedy, seed 1, won, runs 9, target 8
play: level 1, player plan, seed 1, won, runs 9, target 8
play: level 1, player greedy, seed 2, won, runs 10, target 8
play: level 1, player plan, seed 2, lost, runs 3, target 8
play: level 1, player greedy, seed 3, won, runs 12, target 8
play: level 1, player plan, seed 3, lost, runs 4, target 8
play: level 1, player greedy, seed 4, lost, runs 5, target 8
play: level 1, player plan, seed 4, lost, runs 2, target 8
PLAYS
"$tool" --report "$work/made" "$work/docs" >"$work/out" 2>"$work/err" || fail "report: $(cat "$work/err")"
grep -qx '| 1 | 1 | 4 | 8 | 4 | 8 | 0 | 0 | 0 | 0 | 0 | 75 % | 25 % | 9.5 | 3.5 |' "$work/docs/levels.md" ||
  fail "level 1's row: $(grep '^| 1 ' "$work/docs/levels.md")"
grep -q 'levels.svg' "$work/docs/levels.md" || fail "the report does not show its figure"
grep -q "4 seeds each" "$work/docs/levels.svg" && grep -q "<polyline" "$work/docs/levels.svg" ||
  fail "no figure: $(head -c 300 "$work/docs/levels.svg")"
grep -q 'level 1: the planning player wins 25 %' "$work/err" || fail "the low rate went unsaid: $(cat "$work/err")"

echo 'play: level 1, player plan, seed 5, unfinished, runs 1, target 8' >>"$work/made"
"$tool" --report "$work/made" "$work/docs2" >"$work/out" 2>"$work/err" && fail "an unfinished innings passed"
grep -q 'level 1, player plan, seed 5: the innings did not end' "$work/err" || fail "unfinished unsaid: $(cat "$work/err")"
echo "tolvaro_levels: all passed"
