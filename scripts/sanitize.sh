#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer (in build-sanitize/, apart
# from the normal build) and runs the tests under them, the fuzz seeds' replay among them; a finding
# fails its test.
# Usage: scripts/sanitize.sh [ctest arguments...]   e.g. scripts/sanitize.sh -R output_test
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
build=${SANITIZE_BUILD_DIR:-build-sanitize}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
# What Qt, fontconfig and the system libraries keep until the process ends (see the file).
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# -O1 keeps the run quick and the reports exact; the benchmarks have nothing to check.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DZENDRELL_BUILD_TESTS=ON \
  -DZENDRELL_BUILD_BENCH=OFF -DZENDRELL_BUILD_FUZZ_REPLAY=ON "${compiler_launcher[@]}"
cmake --build "$build" -j "$JOBS"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$JOBS" "$@"
