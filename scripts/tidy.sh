#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every C++ source of the tree, in parallel, on the
# compile commands of a configured build folder; fails on any finding.
# Usage: scripts/tidy.sh [--fast] [build-folder]   (default: build)
# --fast leaves out the clang-analyzer checks, which follow every path through a function and take
# about a third more time; CI (scripts/test.sh) runs all the checks.
set -euo pipefail
cd "$(dirname "$0")/.."
checks=()
if [[ "${1:-}" == "--fast" ]]; then
  checks=(-checks=-clang-analyzer-*)
  shift
fi
build=${1:-build}
[[ -f "$build/compile_commands.json" ]] || { echo "configure $build first (scripts/setup.sh)" >&2; exit 2; }
# The sources include the moc files the build generates.
cmake --build "$build" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# Our sources only, not the moc and resource files the build generates.
run-clang-tidy -p "$build" -j "${TIDY_JOBS:-$(nproc)}" -quiet "${checks[@]}" "^$PWD/(src|tests|tools|bench|fuzz)/.*\.cpp\$" \
  >"$log" 2>&1 || status=$?
grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-14 |^Running clang-tidy' \
  "$log" || true
exit "$status"
