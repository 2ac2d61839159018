#!/usr/bin/env bash
# Builds Korvex and runs every test: the whole suite, then the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows programs cross-built with
# MinGW-w64, their tests run under Wine, the demo's routes compared byte for byte with the Linux
# build's and the Windows zip package, then the real-route checks when the real routes are there
# (the route-equivalence check also needs the simulator's parser beside the repository).
# Installs what a fresh Debian 12 machine lacks first: Mono for that parser, MinGW-w64, Wine, and
# Xvfb with ImageMagick for the Windows desktop's tests and screenshots.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
install_missing_packages $korvex_parser_packages $korvex_windows_packages

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test"
build_korvex "$top/build"
ctest --test-dir "$top/build" --output-on-failure -j"$jobs"

echo "== Build and test with the sanitizers"
build_korvex "$top/build-sanitize" -DKORVEX_SANITIZE=address,undefined -DKORVEX_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$top/tests/lsan.supp" \
  ctest --test-dir "$top/build-sanitize" --output-on-failure -j"$jobs"

echo "== Windows: cross build, tests under Wine, the demo against Linux, the zip"
windows_start=$SECONDS
(cd "$top" && cmake --preset win64 >/dev/null)
cmake --build "$top/build-win64" -- -j"$jobs"
# Wine with the tests' own prefix, made once and quietly before the tests start Wine from many
# processes at once; its server is stopped at the end.
export WINEPREFIX="$top/build-win64/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine now and then fails to start a program when many start at once; a test that fails for
# real fails every time, so each gets up to three tries.
ctest --test-dir "$top/build-win64" --output-on-failure -j"$jobs" --repeat until-pass:3
"$top/scripts/compare_windows_demo.sh" "$top/build" "$top/build-win64"
cmake --build "$top/build-win64" --target package >/dev/null
echo "Windows package: $(ls "$top"/build-win64/korvex-*-win64.zip)"
echo "Windows desktop screenshots: $(ls "$top"/build-win64/tests/win32-*.png 2>/dev/null | tr '\n' ' ')"
echo "The Windows part took $((SECONDS - windows_start)) s"

if [ -x "$top/tests/realroutes/run_realroutes.sh" ]; then
  echo "== Real routes"
  "$top/tests/realroutes/run_realroutes.sh" "$top/build"
fi
