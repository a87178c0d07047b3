#!/usr/bin/env bash
# Sets up the machine and runs every test: the formatting check, the sanitised unit and flow
# tests, the real-JVM integration binary, the resource checker and the fuzzers (every tree built
# with warnings as errors). Fails on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash tools/setup.sh
export TZ=UTC
jobs=$(nproc)
status=0

echo "== formatting (tools/format.sh --check --all)"
if ! bash tools/format.sh --check --all; then
  echo "format: the files above differ from .clang-format (bash tools/format.sh FILE... formats them)"
  status=1
fi

echo "== sanitised build (Debug, ASan + UBSan)"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTOLVARO_SANITIZE=ON -DTOLVARO_WERROR=ON \
  -DTOLVARO_BENCH=OFF > build-asan-configure.log 2>&1 || { cat build-asan-configure.log; exit 1; }
rm -f build-asan-configure.log
cmake --build build/asan -j"$jobs"
ctest --test-dir build/asan -j"$jobs" --output-on-failure --timeout 600 || status=1

if [ -f tests/jni/CMakeLists.txt ]; then
  echo "== real-JVM integration tests (no sanitizers)"
  cmake -S . -B build/jvm -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVARO_TESTS=OFF -DTOLVARO_JVM_TESTS=ON \
    -DTOLVARO_BENCH=OFF -DTOLVARO_WERROR=ON > /dev/null
  cmake --build build/jvm -j"$jobs"
  ctest --test-dir build/jvm -j"$jobs" --output-on-failure --timeout 600 || status=1
fi

if [ -f tests/fuzz/CMakeLists.txt ]; then
  echo "== fuzzers (clang, libFuzzer, 60 s each)"
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVARO_TESTS=OFF \
    -DTOLVARO_FUZZ=ON -DTOLVARO_BENCH=OFF -DTOLVARO_WERROR=ON > /dev/null
  cmake --build build/fuzz -j"$jobs" --target fuzzers
  seconds=${FUZZ_SECONDS:-60}
  pids=()
  names=()
  for fuzzer in build/fuzz/tests/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus="tests/fuzz/corpus/${name#fuzz_}"
    work="build/fuzz/corpus-${name}"
    rm -rf "$work"; mkdir -p "$work"
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    (cd build/fuzz && "$root/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 "$root/$work" > "$root/build/fuzz/${name}.log" 2>&1) &
    pids+=($!)
    names+=("$name")
  done
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      echo "fuzz ${names[$i]}: no crash in ${seconds} s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' build/fuzz/${names[$i]}.log | awk '{print $2}') runs)"
    else
      echo "fuzz ${names[$i]}: FAILED"; tail -n 40 "build/fuzz/${names[$i]}.log"; status=1
    fi
  done
fi

if [ $status -ne 0 ]; then
  echo "tests: FAILED"
  exit 1
fi
echo "tests: all passed"
