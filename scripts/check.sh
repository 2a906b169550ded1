#!/usr/bin/env bash
# The heavy checks, outside the gate: clang-tidy with every check over every source (the benchmarks
# and the fuzz harness included), then the whole suite and the fuzz seeds under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the Debian package under lintian. Run it before ending work
# that changes C++.
# Usage: scripts/check.sh [--no-tidy | --no-sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/setup.sh --with-test-tools -DZENDRELL_BUILD_BENCH=ON -DZENDRELL_BUILD_FUZZ_REPLAY=ON
if [[ "${1:-}" != "--no-tidy" ]]; then
  scripts/tidy.sh build
  echo "clang-tidy: passed ($((SECONDS - start)) s)"
fi
scripts/package.sh
if [[ "${1:-}" != "--no-sanitize" ]]; then
  scripts/sanitize.sh
  echo "sanitizers: passed ($((SECONDS - start)) s)"
fi
