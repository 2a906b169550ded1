#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs (only those missing) and builds it in build/.
# Usage: scripts/setup.sh [--with-test-tools] [--install-only] [cmake -D options...]
#   without --with-test-tools: the program, its tools and Forms.dat (tests off)
#   with it: also the test tools, and the build has the tests on
#   --install-only: the packages only, no build
set -euo pipefail
cd "$(dirname "$0")/.."

# What the program needs to build and run (LibreOffice for .doc files, Xvfb where there is no
# display), and ccache, which every build goes through.
packages=(build-essential cmake ninja-build pkg-config ccache
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          libsqlite3-dev fonts-liberation2 adwaita-icon-theme
          libhunspell-dev hunspell-en-us myspell-tl liblink-grammar-dev xvfb xauth
          libreoffice-writer)
tests=OFF
if [[ "${1:-}" == "--with-test-tools" ]]; then
  tests=ON
  shift
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
             imagemagick clang-tidy clang-format sqlite3 poppler-utils
             desktop-file-utils appstream lintian)
fi
install_only=false
if [[ "${1:-}" == "--install-only" ]]; then
  install_only=true
  shift
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

$install_only && exit 0

source scripts/common.sh
# The benchmarks and the fuzz seeds' replay are built only when asked (options after these win).
# Line tables only (-g1): backtraces keep their functions and lines, and the build takes a third
# less time than with full debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DZENDRELL_BUILD_TESTS="$tests" \
  -DZENDRELL_BUILD_BENCH=OFF -DZENDRELL_BUILD_FUZZ_REPLAY=OFF "${compiler_launcher[@]}" "$@"
cmake --build build -j "$JOBS"
