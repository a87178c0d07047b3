#!/usr/bin/env bash
# tolvaro_play from the outside: a level that cannot be loaded says why on the error stream, and
# the temporary folder is gone after every run, also one stopped by SIGINT or SIGTERM. With --app:
# a career prints its scenes and its line, and a second run on the same --data folder continues
# from the stored progress, and what goes wrong is said on the error stream and nowhere in the
# transcript; the options of the two modes are not mixed. A level played from a seed repeats,
# differs from the level's own seed, and ends.
# Usage: play_test.sh PATH_TO_TOLVARO_PLAY
set -uo pipefail
play=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/tool_test_setup.sh" || exit 1
left() { [ -n "$(ls -A "$TMPDIR")" ]; }

"$play" --level 51 >"$work/out" 2>"$work/err"
rc=$?
[ $rc -eq 1 ] || fail "level 51: exit $rc"
grep -qx 'tolvaro_play: level 51 could not be loaded' "$work/err" || fail "level 51: $(cat "$work/err")"
grep -q 'lies outside the 5 level packs' "$work/err" || fail "level 51 without its reason: $(cat "$work/err")"
left && fail "level 51 left its temporary folder"

# A level plays in well under a second: signal as soon as the folder exists, and try again when
# the run ended before the signal came.
for sig in INT TERM; do
  want=$((128 + $(kill -l "$sig")))
  stopped=0
  for attempt in $(seq 1 20); do
    "$play" --level 50 >/dev/null 2>&1 &
    pid=$!
    for i in $(seq 1 5000); do
      compgen -G "$TMPDIR/tolvaro-play-*" >/dev/null && break
      sleep 0.001
    done
    kill -"$sig" "$pid" 2>/dev/null
    wait "$pid"
    rc=$?
    left && fail "SIG$sig (attempt $attempt, exit $rc) left its temporary folder: $(ls -A "$TMPDIR")"
    if [ $rc -eq "$want" ]; then
      stopped=1
      break
    fi
    [ $rc -eq 0 ] || fail "SIG$sig: exit $rc"
  done
  [ $stopped -eq 1 ] || fail "no run was still playing when SIG$sig came"
done
# A level from another seed: its innings ends. Level 38's tutorial teaches a chain of four; from
# seed 13 its board later holds only chains of three, which must play.
"$play" --level 38 --seed 13 >"$work/out" 2>"$work/err" || fail "level 38 seed 13: $(cat "$work/err")"
grep -qE '^result: (won|lost), runs [0-9]+, target 32$' "$work/out" || fail "level 38 seed 13: $(tail -n 2 "$work/out")"
"$play" --level 5 --seed 7 >"$work/a" 2>/dev/null && "$play" --level 5 --seed 7 >"$work/b" 2>/dev/null ||
  fail "level 5 seed 7 did not play"
cmp -s "$work/a" "$work/b" || fail "a seed does not repeat"
"$play" --level 5 >"$work/own" 2>/dev/null || fail "level 5 did not play"
cmp -s "$work/a" "$work/own" && fail "seed 7 plays as the level's own seed"

# The planning player plays a level and a career too.
"$play" --level 27 --player plan >"$work/out" 2>"$work/err" || fail "planned level 27: $(cat "$work/err")"
grep -qE '^result: (won|lost), runs [0-9]+, target 23$' "$work/out" || fail "planned level 27: $(tail -n 1 "$work/out")"
"$play" --app --levels 1 --player plan >"$work/out" 2>"$work/err" || fail "planned career: $(cat "$work/err")"
tail -n 1 "$work/out" | grep -qE '^career: levels 1, ' || fail "planned career: $(tail -n 1 "$work/out")"

# The career, twice on one folder.
data="$work/career"
"$play" --app --levels 2 --data "$data" >"$work/out" 2>"$work/err" || fail "career: $(cat "$work/err")"
head -n 3 "$work/out" | sed 's/ at .*//' | tr '\n' '|' | grep -qx 'scene: SplashLayer|scene: HomeScreen|scene: GamePlay|' ||
  fail "career's first scenes: $(head -n 3 "$work/out")"
[ "$(grep -c '^result: ' "$work/out")" -eq 2 ] || fail "career: not two results: $(cat "$work/out")"
first=$(tail -n 1 "$work/out")
echo "$first" | grep -qE '^career: levels 2, won [0-2], lost [0-2], stars [0-9]+, progress [0-9]+$' || fail "career line: $first"
won=$(echo "$first" | sed -E 's/.*won ([0-9]+).*/\1/')
p1=$(echo "$first" | sed -E 's/.*progress ([0-9]+)$/\1/')
[ "$p1" -eq $((1 + won)) ] || fail "progress $p1 after $won wins"
[ -f "$data/settings.xml" ] || fail "no stored settings in the --data folder"
"$play" --app --levels 1 --data "$data" >"$work/out" 2>"$work/err" || fail "second career: $(cat "$work/err")"
grep -q '^scene: MainMenu' "$work/out" || fail "the second run did not go through the map"
second=$(tail -n 1 "$work/out")
p2=$(echo "$second" | sed -E 's/.*progress ([0-9]+)$/\1/')
[ "$p2" -ge "$p1" ] || fail "the second run went back: $first / $second"
left && fail "a career left something in the temporary folder"

# A corrupt settings file is said on the error stream, and the transcript is the one a fresh
# folder gives: the engine's warnings never reach the standard output.
mkdir "$work/broken"
printf '<?xml version="1.0"?><plist version="1.0"><dict><key>CurrentPro' >"$work/broken/settings.xml"
"$play" --app --levels 1 --data "$work/fresh" >"$work/out-fresh" 2>/dev/null || fail "fresh career"
"$play" --app --levels 1 --data "$work/broken" >"$work/out-broken" 2>"$work/err" || fail "career on a corrupt file: $(cat "$work/err")"
grep -q "^tolvaro_play: settings: .*settings.xml is corrupt" "$work/err" || fail "the corrupt settings went unsaid: $(cat "$work/err")"
cmp -s "$work/out-fresh" "$work/out-broken" || fail "the transcript changed: $(diff "$work/out-fresh" "$work/out-broken")"

for args in "--app --level 3" "--levels 3" "--data $work/x" "--app --pictures $work/p" "--app --levels 0" \
  "--seed 0" "--app --seed 2" "--player best" "--app --player"; do
  # shellcheck disable=SC2086
  "$play" $args >/dev/null 2>&1
  rc=$?
  [ $rc -eq 2 ] || fail "$args: exit $rc"
done
echo "tolvaro_play: all passed"
