#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the C++ sources of the tree, in parallel, on the
# compile commands of a configured build folder; fails on any finding.
# Usage: scripts/tidy.sh [--fast] [--changed] [build-folder]   (default: build)
# --fast leaves out the clang-analyzer checks, which follow every path through a function and take
# about a third more time. --changed checks only the sources the last commit changed (the gate,
# scripts/test.sh, runs it so); scripts/check.sh runs every check over every source.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
checks=()
changed=false
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --fast) checks=(-checks=-clang-analyzer-*) ;;
    --changed) changed=true ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
build=${1:-build}
[[ -f "$build/compile_commands.json" ]] || { echo "configure $build first (scripts/setup.sh)" >&2; exit 2; }

# Our sources only, not the moc and resource files the build generates.
files_regex="^$PWD/(src|tests|tools|bench|fuzz)/.*\.cpp\$"
if $changed; then
  if ! git rev-parse -q --verify HEAD~1 >/dev/null; then
    echo "clang-tidy: no previous commit to compare with, nothing checked"
    exit 0
  fi
  mapfile -t files < <(git diff --name-only --diff-filter=d HEAD~1 HEAD -- 'src/*.cpp' 'tests/*.cpp' \
    'tools/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp')
  # Only what this build compiles (the benchmarks, for one, are built only when asked).
  listed=()
  for f in "${files[@]}"; do
    grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && listed+=("$PWD/$f")
  done
  if ((${#listed[@]} == 0)); then
    echo "clang-tidy: the last commit changed no C++ source of this build"
    exit 0
  fi
  # A merge can bring in a whole branch: the gate keeps to its time, scripts/check.sh reads them all.
  limit=${TIDY_CHANGED_LIMIT:-12}
  if ((${#listed[@]} > limit)); then
    echo "clang-tidy: the last commit changed ${#listed[@]} sources; the first $limit are checked here"
    listed=("${listed[@]:0:limit}")
  fi
  echo "clang-tidy on the ${#listed[@]} sources the last commit changed"
  files_regex="^($(printf '%s|' "${listed[@]}" | sed 's/|$//; s/[.+]/\\&/g'))\$"
fi

# The sources include the moc files the build generates.
cmake --build "$build" -j "$JOBS" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -j "${TIDY_JOBS:-$JOBS}" -quiet "${checks[@]}" "$files_regex" \
  >"$log" 2>&1 || status=$?
grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-14 |^Running clang-tidy' \
  "$log" || true
exit "$status"
