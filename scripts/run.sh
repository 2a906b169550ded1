#!/usr/bin/env bash
# Sets up, builds and starts Zendrell (under a virtual display when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/Zendrell "$@"
fi
exec build/bin/Zendrell "$@"
