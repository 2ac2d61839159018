#!/usr/bin/env bash
# Runs the demo's routes through the Linux korvex-cli and through the Windows korvex-cli.exe under
# Wine, each run with the same seed and options in a fresh copy of examples/demo for each, and
# checks that both write the same bytes: the output route, the intermediate form, the track chart
# and the expanded route text.
#   scripts/compare_windows_demo.sh LINUX_BUILD WINDOWS_BUILD
# Wine is used as the Windows build's tests use it (its own prefix in WINDOWS_BUILD).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
linux_build=$(cd "$1" && pwd)
windows_build=$(cd "$2" && pwd)
linux_cli="$linux_build/src/app/korvex-cli"
windows_cli="$windows_build/src/app/korvex-cli.exe"
export WINEPREFIX="$windows_build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
route="bve/railway/route"

# Each line: a name for the run, then korvex-cli's arguments.
runs=(
  "csv --train DemoTrain $route/demo.csv"
  "csv-options --train DemoTrain --signalling strong --adhesion random --track-quality --station-wait --station-jam --starter-aspect --tilting --sig-distances --timetable random $route/demo.csv"
  "csv-stations --train DemoTrain --timetable 07.45 --station-wait $route/demo_stations.csv"
  "rw --train DemoTrain $route/demo.rw"
  "kvf --train DemoTrain --answer yes --alt-path-chance 100 --signalling medium $route/demo.kvf"
  "kvf-relocate --train DemoTrain --answer no --alt-path-chance 100 --alt-path-trains relocate $route/demo.kvf"
  "chart --train DemoTrain --chart $route/demo.csv"
  "expand --expand $route/demo.kvf"
)
outputs=("$route/kvxtemp.csv" kvx.tmp chart.html expanded.txt)

failed=0
for seed in 1 2 7; do
  for run in "${runs[@]}"; do
    read -r name args <<<"$run"
    for side in linux windows; do
      dir="$work/$side"
      rm -rf "$dir"
      cp -r "$top/examples/demo" "$dir"
      if [ "$side" = linux ]; then
        (cd "$dir" && "$linux_cli" --quiet --seed "$seed" $args >expanded.txt 2>stderr.txt) || true
      else
        (cd "$dir" && wine "$windows_cli" --quiet --seed "$seed" $args >expanded.txt 2>stderr.txt) || true
      fi
    done
    for output in "${outputs[@]}" stderr.txt; do
      # A file that neither run wrote is the same too.
      [ -e "$work/linux/$output" ] || [ -e "$work/windows/$output" ] || continue
      if ! cmp -s "$work/linux/$output" "$work/windows/$output"; then
        echo "DIFFERENT: seed $seed, $name: $output"
        failed=1
      fi
    done
    [ -s "$work/linux/$route/kvxtemp.csv" ] || [ -s "$work/linux/chart.html" ] ||
      [ -s "$work/linux/expanded.txt" ] || { echo "NOTHING WRITTEN: seed $seed, $name"; failed=1; }
  done
done
if [ "$failed" -ne 0 ]; then
  echo "The Windows korvex-cli.exe and the Linux korvex-cli wrote different bytes."
  exit 1
fi
echo "Same bytes from korvex-cli.exe under Wine and from the Linux korvex-cli: ${#runs[@]} runs of the demo, seeds 1, 2 and 7 (output route, kvx.tmp, chart.html, expanded text, messages)."
