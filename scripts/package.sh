#!/usr/bin/env bash
# Makes the Debian package from build/ (cpack -G DEB) and checks it with lintian, which must report
# no error and no warning. Usage: scripts/package.sh (after scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
cmake --build build -j "$JOBS"
rm -f build/zendrell_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/zendrell_*.deb)
lintian --fail-on error,warning --info "$deb"
echo "lintian: $deb passed"
