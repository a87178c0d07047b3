#!/usr/bin/env bash
# Applies .clang-format to the C++ files given, or with --all to every C++ file the repository
# tracks. With --check it changes nothing and lists the files that are not formatted (and fails
# when there are any).
#   bash tools/format.sh Classes/ui/Screen.h Classes/ui/Openers.cpp
#   bash tools/format.sh --all
#   bash tools/format.sh --check --all
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format > /dev/null || { echo "format.sh: clang-format is not installed (tools/setup.sh installs it)" >&2; exit 1; }

check=0
all=0
files=()
for a in "$@"; do
  case "$a" in
    --check) check=1 ;;
    --all) all=1 ;;
    *) files+=("$a") ;;
  esac
done
if [ $all = 1 ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
if [ ${#files[@]} = 0 ]; then
  echo "usage: tools/format.sh [--check] (--all | FILE...)" >&2
  exit 2
fi

if [ $check = 0 ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! clang-format --style=file --dry-run --Werror "$f" > /dev/null 2>&1; then
    echo "$f"
    bad=1
  fi
done
exit $bad
