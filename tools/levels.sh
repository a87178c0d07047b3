#!/usr/bin/env bash
# The level curve: plays every shipped level headless from 20 seeds with the greedy and the
# planning player (tolvaro_levels, one level per process, as many at once as LEVELS_JOBS says, 8
# unless set) and writes docs/levels.md with its figure docs/levels.svg: each level's numbers,
# each player's win rate and median runs. Fails when an innings did not end. Set-up and build
# messages go to the error stream.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh >&2
export TZ=UTC SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLVARO_TESTS=OFF -DTOLVARO_BENCH=OFF > /dev/null
cmake --build build/release -j"$(nproc)" --target tolvaro_levels >&2
tool=build/release/tools/levels/tolvaro_levels
plays=$(mktemp -d)
trap 'rm -rf "$plays"' EXIT
count=$("$tool" --count)
seq 1 "$count" | xargs -P "${LEVELS_JOBS:-8}" -I{} sh -c '"$0" --play {} --seeds 20 > "$1/{}.txt"' "$tool" "$plays"
for level in $(seq 1 "$count"); do cat "$plays/$level.txt"; done > "$plays/all.txt"
"$tool" --report "$plays/all.txt" docs
