#!/usr/bin/env bash
# Builds Korvex and runs every test: the whole suite, then the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the real-route checks when the real routes
# are there (the route-equivalence check also needs the simulator's parser beside the repository).
# Installs what a fresh Debian 12 machine lacks first, Mono for that parser included.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
install_missing_packages $korvex_parser_packages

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

if [ -x "$top/tests/realroutes/run_realroutes.sh" ]; then
  echo "== Real routes"
  "$top/tests/realroutes/run_realroutes.sh" "$top/build"
fi
