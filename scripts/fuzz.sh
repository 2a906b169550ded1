#!/usr/bin/env bash
# Builds the RTF reader's libFuzzer harness with clang and runs it.
# Usage: scripts/fuzz.sh [seconds]   (default 600)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with-test-tools --install-only
source scripts/common.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZENDRELL_BUILD_FUZZ=ON -DZENDRELL_BUILD_TESTS=OFF -DZENDRELL_BUILD_BENCH=OFF "${compiler_launcher[@]}"
cmake --build build-fuzz -j "$JOBS" --target rtf_fuzz
mkdir -p build-fuzz/corpus
cp -n fuzz/seeds/* build-fuzz/corpus/ 2>/dev/null || true
export QT_QPA_PLATFORM=offscreen
# The same list as the sanitized test suite: what the libraries below the program keep.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
build-fuzz/fuzz/rtf_fuzz -dict=fuzz/rtf.dict -max_total_time="${1:-600}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 build-fuzz/corpus
