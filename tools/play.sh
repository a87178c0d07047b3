#!/usr/bin/env bash
# Sets up the machine, builds the game and runs its main job headless. Arguments are passed on
# to the program (for example --level 3). Set-up and build messages go to the error stream, so
# the standard output carries only the program's lines (one per ball, then the result).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh >&2
export TZ=UTC
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLVARO_TESTS=OFF -DTOLVARO_BENCH=OFF > /dev/null
cmake --build build/release -j"$(nproc)" --target tolvaro_play >&2
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec build/release/tools/play/tolvaro_play "$@"
