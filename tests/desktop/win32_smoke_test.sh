#!/usr/bin/env bash
# The Windows desktop's smoke test: the tests' build of korvex.exe (korvex_smoke_desktop.exe, the
# same desktop with the driver of tests/desktop/smoke_test_driver.h) under Wine, on a virtual X
# server (Xvfb), in a copy of the demo's working folder. The program works its own window: it
# reports the main window with its lists (the demo's routes and one with a name too long for the
# list), selects the demo's CSV route and its train, presses "Select", reports the starting
# options dialog, leaves it with "Process only", reports the label that says where the route went
# and closes. At each report the test takes a screenshot of the screen, into
# OUTPUT_DIR/win32-main-window.png and OUTPUT_DIR/win32-starting-options.png, and checks what was
# reported; at the end it checks that the run wrote the output route.
#   tests/desktop/win32_smoke_test.sh KORVEX_SMOKE_DESKTOP_EXE DEMO_DIR OUTPUT_DIR
# Exits 77 (skipped) with the reason when Xvfb, ImageMagick's import or Wine is missing.
set -euo pipefail
smoke_exe=$(realpath "$1")
demo=$(realpath "$2")
output=$(realpath "$3")
top=$(cd "$(dirname "$0")/../.." && pwd)

for tool in Xvfb import wine; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/packages.sh installs it)"
    exit 77
  fi
done

if [ -z "${KORVEX_SMOKE_TEST_DISPLAY_READY:-}" ]; then
  # The same script again, on an X server of its own.
  KORVEX_SMOKE_TEST_DISPLAY_READY=1 KORVEX_SCREEN=800x600x24 \
    exec "$top/tests/support/run_with_display.sh" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$demo" "$work/demo"
mkdir "$work/reports"
route_folder="$work/demo/bve/railway/route"
rm -f "$route_folder/kvxtemp.csv"
# A name too long for the route list, which shows it shortened in the middle.
long_route=The_long_line_from_the_harbour_over_the_hills_and_through_the_valleys_to_the_mountains.csv
: >"$route_folder/$long_route"

# Waits, a tenth of a second at a time and two minutes at most, for a report of the program, or
# for the program to end.
await() {
  local report=$1
  for _ in $(seq 1200); do
    [ -e "$work/reports/$report" ] && return 0
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  [ -e "$work/reports/$report" ] && return 0
  echo "FAILED: the program did not report $report; Wine's output:"
  cat "$work/wine.log"
  exit 1
}

# The screenshot of what the program shows, then the answer that lets it go on.
screenshot() {
  import -window root "$output/$2"
  echo "screenshot: $output/$2"
  touch "$work/reports/$1.done"
}

expect_line() {
  if ! grep -qxF -- "$2" "$work/reports/$1"; then
    echo "FAILED: $1 has no line \"$2\":"
    cat "$work/reports/$1"
    failed=1
  fi
}

# A Wine desktop of its own, drawn in the X server like a Windows screen (frames, captions); the
# program's arguments are the folder for its reports and the route and train rows to select.
(
  cd "$work/demo"
  exec wine explorer "/desktop=korvex-smoke-$$,800x600" "$smoke_exe" \
    "$(winepath -w "$work/reports")" demo.csv DemoTrain
) >"$work/wine.log" 2>&1 &
program=$!

failed=0
await main-window.txt
screenshot main-window.txt win32-main-window.png
expect_line main-window.txt "class MainWindowC"
expect_line main-window.txt "title Korvex 10.2 R2"
for row in "route   (..)" "route demo.csv" "route demo.kvf" "route demo.rw" \
           "route demo_stations.csv" "route $long_route" "train DemoTrain"; do
  expect_line main-window.txt "$row"
done

await options.txt
screenshot options.txt win32-starting-options.png
expect_line options.txt "caption Starting options"
for row in "650 checked &No effect" "653 checked No effect" "700 checked Leave static trains" \
           "710 checked Default" "645 20" "633 16.30" "642 BVE Default"; do
  expect_line options.txt "$row"
done
if grep -q "^missing" "$work/reports/options.txt"; then
  echo "FAILED: the starting options dialog lacks controls:"
  grep "^missing" "$work/reports/options.txt"
  failed=1
fi

await run.txt
expect_line run.txt "run ended"
if ! grep -qE '^label Route written to .:\\.*\\kvxtemp\.csv$' "$work/reports/run.txt"; then
  echo "FAILED: after the run the label does not say where the route went:"
  cat "$work/reports/run.txt"
  failed=1
fi
wait "$program" || true
if [ ! -s "$route_folder/kvxtemp.csv" ]; then
  echo "FAILED: \"Process only\" wrote no $route_folder/kvxtemp.csv"
  failed=1
elif ! grep -q "DemoTrain" "$route_folder/kvxtemp.csv"; then
  echo "FAILED: the output route does not name the selected train"
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "Wine's output:"
  cat "$work/wine.log"
  exit 1
fi
echo "The main window, the starting options and \"Process only\" work."
