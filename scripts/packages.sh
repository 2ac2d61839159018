# Installs the Debian packages the build needs that this machine lacks (sourced by the scripts).

korvex_packages="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev \
libcli11-dev qt6-base-dev"

# Debian's Mono runtime and the class libraries that the simulator's own route parser loads
# (../shared/simparser), for the route-equivalence check of scripts/test.sh.
korvex_parser_packages="mono-runtime libmono-corlib4.5-dll libmono-system4.0-cil \
libmono-system-core4.0-cil libmono-system-configuration4.0-cil \
libmono-system-drawing4.0-cil libmono-system-windows-forms4.0-cil \
libmono-accessibility4.0-cil libmono-system-xml4.0-cil libmono-system-xml-linq4.0-cil"

# The Windows cross build: Debian's MinGW-w64 toolchain (with its POSIX thread model), GoogleTest's
# sources to build with it, and Wine to run the Windows programs and their tests; a virtual X
# server (Xvfb) for the desktop's windows, and ImageMagick for the screenshots of its smoke test.
korvex_windows_packages="g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb imagemagick"

install_missing_packages() {
  local missing=""
  for p in $korvex_packages "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# Configures and builds into the folder $1 with the CMake options that follow.
build_korvex() {
  local dir=$1
  shift
  cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -- -j"$(nproc)"
}
