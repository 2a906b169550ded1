#!/usr/bin/env bash
# The gate CI runs: sets up, checks the layout, builds with the tests (warnings are errors), runs
# clang-tidy without the analyzer over the C++ files the last commit changed, and runs the whole
# suite once. scripts/check.sh runs the heavier checks.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/setup.sh --with-test-tools --install-only
# Every source in clang-format's layout first: it takes seconds.
scripts/format.sh --check
scripts/setup.sh --with-test-tools
source scripts/common.sh
echo "set-up and build: $((SECONDS - start)) s on $JOBS jobs"
scripts/tidy.sh --fast --changed build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$JOBS"
echo "gate: $((SECONDS - start)) s on $JOBS jobs"
