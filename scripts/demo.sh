#!/usr/bin/env bash
# Builds Korvex and runs it on the bundled demo: a working folder with its own kvx10_2.cfg, routes
# of each kind, a train, a signal system and a stand-in simulator. The demo runs in a copy under
# build-demo/demo, so the tree stays clean. With a display, the desktop application opens on it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
install_missing_packages

build_korvex "$top/build-demo" -DKORVEX_BUILD_TESTS=OFF -DKORVEX_BUILD_BENCH=OFF
cli="$top/build-demo/src/app/korvex-cli"
demo="$top/build-demo/demo"
rm -rf "$demo"
cp -r "$top/examples/demo" "$demo"
cd "$demo"
route="bve/railway/route"

run() {
  echo
  echo "\$ korvex-cli $*"
  "$cli" --quiet --seed 1 "$@" || echo "(exit status $?)"
}

run --train DemoTrain "$route/demo.csv"
echo "-> $demo/$route/kvxtemp.csv"
run --train DemoTrain "$route/demo.rw"
echo "-> $demo/$route/kvxtemp.csv"
run --expand "$route/demo.kvf"
run --train DemoTrain --answer yes --alt-path-chance 100 --signalling medium "$route/demo.kvf"
echo "-> $demo/$route/kvxtemp.csv"
run --train DemoTrain --chart "$route/demo.csv"
echo "-> $demo/chart.html"
run --train DemoTrain --start --signal-system "Demo Lights" "$route/demo.csv"
echo "-> $demo/$route/kvxtemp.csv; the signal bitmaps are exchanged ($(cat sigswap.kvx 2>/dev/null))"
# The simulator runs on its own; give the stand-in a moment to write down how it was started.
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s bve/launched.txt ] && break; sleep 0.2; done
echo "The stand-in simulator recorded:"
cat bve/launched.txt 2>/dev/null || echo "(nothing yet)"
echo
echo "Log of the last run: $demo/log.txt"

gui="$top/build-demo/src/app/korvex"
if [ -x "$gui" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening the desktop application on $demo"
  "$gui"
fi
