#!/usr/bin/env bash
# tolvaro_play from the outside: a level that cannot be loaded says why on the error stream, and
# the temporary folder is gone after every run, also one stopped by SIGINT or SIGTERM.
# Usage: play_test.sh PATH_TO_TOLVARO_PLAY
set -uo pipefail
play=$1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() {
  echo "FAIL: $*"
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"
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
echo "tolvaro_play: 3 passed, 0 failed"
