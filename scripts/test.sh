#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --with-test-tools
# Every source in clang-format's layout first.
scripts/format.sh --check
# Then clang-tidy over every source, on the build setup.sh made.
scripts/tidy.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/:
# a leak, an overflow or undefined behaviour fails it.
scripts/sanitize.sh
