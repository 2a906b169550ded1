#!/usr/bin/env bash
# Formats every C++ source of the tree with the committed .clang-format.
# Usage: scripts/format.sh [--check]   (--check changes nothing and fails on a file out of format)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ "${1:-}" == "--check" ]] && mode=(--dry-run -Werror)
git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 20 clang-format "${mode[@]}"
