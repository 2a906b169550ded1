# Sourced by the build scripts: the compiler cache and the number of jobs this machine gives us.

# ccache keeps its objects in the user's cache folder. Paths are taken relative to the checkout and
# the working folder is left out of the hash, so a fresh clone elsewhere (CI's) reuses the objects
# a session's build left there.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}

# The cores this process may run on: nproc follows the CPU affinity (taskset), and a container's
# CPU quota (cgroup v2 cpu.max) can allow fewer still.
usable_cores() {
  local cores quota period
  cores=$(nproc)
  if [[ -r /sys/fs/cgroup/cpu.max ]]; then
    read -r quota period </sys/fs/cgroup/cpu.max || true
    if [[ "$quota" =~ ^[0-9]+$ && "$period" =~ ^[0-9]+$ && "$period" -gt 0 ]]; then
      local allowed=$(((quota + period - 1) / period))
      ((allowed < cores)) && cores=$allowed
    fi
  fi
  ((cores < 1)) && cores=1
  echo "$cores"
}
JOBS=${JOBS:-$(usable_cores)}
export JOBS

compiler_launcher=()
command -v ccache >/dev/null && compiler_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
