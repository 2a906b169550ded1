#!/usr/bin/env bash
# Builds and runs the benchmarks (speed is measured here, never asserted by tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with-test-tools -DZENDRELL_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
for b in build/bench/*_bench; do
  [[ -x "$b" ]] && "$b" "$@"
done
