#!/usr/bin/env bash
# Sets up the machine, builds the game and runs its main job headless. Arguments are passed on
# to the program (for example --level 3).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export TZ=UTC
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTOLVARO_TESTS=OFF -DTOLVARO_BENCH=OFF > /dev/null
cmake --build build/release -j"$(nproc)" --target tolvaro_play
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec build/release/tools/play/tolvaro_play "$@"
