#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it. Arguments are passed on to the program (for
# example --level 3). With a display the game opens in a window (on the splash, or on the level
# that --level names), played with the mouse. Without
# one (CI, a bare machine), or when no window can be opened, the level is played headless: the
# standard output carries only the program's lines (one per ball, then the result), and a picture
# of the board after its drop-in and one at the end are written, named on the error stream.
# Set-up and build messages go to the error stream. TOLVARO_HEADLESS=1 plays headless anyway, and
# so does --player greedy|plan (who draws the chains headless; greedy unless given).
# With --app [--levels N] [--data DIR] it plays a career of the whole app headless instead, from
# the phone's start through the hub, the map and N levels (3 by default), one line per scene
# change, ball and result, then the career's line; --data keeps the stored files there, so the
# next run continues the career. With --app --challenges [--data DIR] it plays the challenge road
# headless instead (the login, the first-time screen, bots and the desktop's local friends, the
# stats screen), then the line "challenges: sent S, answered A, settled T, won W, lost L, xp X,
# level V".
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh >&2
export TZ=UTC
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLVARO_TESTS=OFF -DTOLVARO_BENCH=OFF > /dev/null

app=0
headless=${TOLVARO_HEADLESS:-}
for a in "$@"; do
  [ "$a" = "--app" ] && app=1
  [ "$a" = "--player" ] && headless=1  # a player other than the mouse plays headless
done
if [ $app -eq 1 ]; then
  cmake --build build/release -j"$(nproc)" --target tolvaro_play >&2
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec build/release/tools/play/tolvaro_play "$@"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "$headless" ]; then
  cmake --build build/release -j"$(nproc)" --target tolvaro_desktop >&2
  status=0
  build/release/desktop/tolvaro "$@" || status=$?
  [ "$status" -ne 3 ] && exit "$status"   # 3: no window could be opened
  echo "play: no window could be opened; playing headless" >&2
fi

cmake --build build/release -j"$(nproc)" --target tolvaro_play >&2
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec build/release/tools/play/tolvaro_play "$@" \
  --pictures "$(pwd)/build/release/pictures"
