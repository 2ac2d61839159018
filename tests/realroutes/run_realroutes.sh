#!/usr/bin/env bash
# Runs korvex-cli on every route of the real-route corpus and fails when a route crashes it,
# hangs it, leaves no output or loses commands on the way from "kvx.tmp" to "kvxtemp.csv".
#
#   tests/realroutes/run_realroutes.sh BUILD_DIR [extra korvex-cli options]
#
# The corpus is ../shared/realroutes beside the repository, or the folder $KORVEX_REALROUTES;
# when it is not there the script says "skipped" and succeeds. Every .csv, .rw and .kvf file in
# it (any letter case, any depth) is processed in a fresh temporary working folder, with the
# output route going to a temporary route folder. Unless the extra options say otherwise the
# starting options are the ones that leave the route's commands in place (no random signalling,
# no alternative paths, default timetable and adhesion, no randomized station or track options,
# the simulator's own signals), so that every command of "kvx.tmp" can be looked for in the
# output. Commands that the options given drop on purpose are allowed to be missing.
#
# With --chart among the extra options, "Tech chart" is run instead and each route must give a
# whole "chart.html".
#
# Environment: KORVEX_CLI and KORVEX_CHECK_OUTPUT name the programs (found under BUILD_DIR
# otherwise); KORVEX_ROUTE_TIMEOUT is the time allowed per route in seconds (60);
# KORVEX_KEEP_FAILED=1 keeps the working folders of failed routes.

set -u

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [extra korvex-cli options]" >&2
  exit 2
fi
build_dir=$1
shift
extra=("$@")

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_dir=$(cd "$script_dir/../.." && pwd)
corpus=${KORVEX_REALROUTES:-$repo_dir/../shared/realroutes}
if [ ! -d "$corpus" ]; then
  echo "skipped: no real-route folder at $corpus"
  exit 0
fi
corpus=$(cd "$corpus" && pwd)

find_program() {  # name, environment override
  if [ -n "$2" ]; then
    echo "$2"
    return
  fi
  find "$build_dir" -type f -name "$1" -perm -u+x 2>/dev/null | head -n 1
}
cli=$(find_program korvex-cli "${KORVEX_CLI:-}")
checker=$(find_program korvex_check_output "${KORVEX_CHECK_OUTPUT:-}")
if [ -z "$cli" ] || [ ! -x "$cli" ]; then
  echo "korvex-cli not found under $build_dir (build it, or set KORVEX_CLI)" >&2
  exit 2
fi
if [ -z "$checker" ] || [ ! -x "$checker" ]; then
  echo "korvex_check_output not found under $build_dir (build it, or set KORVEX_CHECK_OUTPUT)" >&2
  exit 2
fi
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
timeout_seconds=${KORVEX_ROUTE_TIMEOUT:-60}

# The value the extra options give option $1 ("--opt value" or "--opt=value"), or nothing.
given_value() {
  local i
  for ((i = 0; i < ${#extra[@]}; i++)); do
    case ${extra[i]} in
      "$1") echo "${extra[i + 1]:-}"; return 0 ;;
      "$1"=*) echo "${extra[i]#*=}"; return 0 ;;
    esac
  done
  return 1
}
# True when the extra options name option $1 in any form (also --no-$1 for on/off options).
given() {
  local a
  for a in "${extra[@]}"; do
    case $a in
      "--$1" | "--$1="* | "--no-$1") return 0 ;;
    esac
  done
  return 1
}

chart=0
given chart && chart=1

options=(--train "Korvex Test Train" --seed 1 --answer no --quiet)
given signalling || options+=(--signalling none)
given adhesion || options+=(--adhesion none)
given alt-path-chance || options+=(--alt-path-chance 0)
given timetable || options+=(--timetable default)
given signal-system || options+=(--signal-system "BVE Default")
for switch in tilting sig-distances track-quality station-wait station-jam starter-aspect; do
  given "$switch" || options+=("--no-$switch")
done

# Commands that the chosen options drop or move on purpose.
may_drop=()
signalling=$(given_value --signalling) || signalling=none
timetable=$(given_value --timetable) || timetable=default
signal_system=$(given_value --signal-system) || signal_system="BVE Default"
alt_path_chance=$(given_value --alt-path-chance) || alt_path_chance=0
[ "$signalling" != none ] && may_drop+=(19 92)          # run interval, preceding train
[ "$timetable" != default ] && may_drop+=(92)           # preceding train
[ "${signal_system,,}" != "bve default" ] && may_drop+=(18 69 70 71)  # replaced by the system
# The rail exchange of alternative paths reorders the commands of a position and drops some.
any_order=0
if [ "$alt_path_chance" != 0 ]; then
  any_order=1
  may_drop+=(59 60 61 62 64 66 84 88)  # rails and curves where the path turns, markers, trains
  may_drop+=(79 81 83)  # ends of poles, walls and dikes that the exchanged rail does not have
fi
# Station wait and jam write a station command as the sta that means the same.
for a in "${extra[@]}"; do
  case $a in --station-wait | --station-jam) may_drop+=(76) ;; esac
done
may_drop_list=$(IFS=,; echo "${may_drop[*]}")

mode="output route"
[ $chart = 1 ] && mode="track chart"
echo "real routes: $corpus ($mode)"

routes=()
while IFS= read -r -d '' route; do
  routes+=("$route")
done < <(find "$corpus" -type f \( -iname '*.csv' -o -iname '*.rw' -o -iname '*.kvf' \) -print0 |
         sort -z)

chart_tail='</table></center></body></html>'
failed=0
for route in "${routes[@]}"; do
  name=${route#"$corpus"/}
  work=$(mktemp -d "${TMPDIR:-/tmp}/korvex-realroute-XXXXXX")
  mkdir -p "$work/routefolder"
  (
    cd "$work" &&
    timeout --kill-after=5 "$timeout_seconds" "$cli" --route-folder "$work/routefolder" \
      "${options[@]}" "${extra[@]}" "$route" >"$work/stdout" 2>"$work/stderr"
  )
  status=$?
  problem=""
  summary="exit $status"
  if [ $status = 124 ]; then
    problem="no result within $timeout_seconds s"
  elif [ $status -ge 128 ]; then
    problem="crashed (exit status $status)"
  elif grep -q -E 'AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:' \
         "$work/stderr"; then
    problem="sanitizer report"
  elif [ $status = 1 ] || [ $status = 2 ]; then
    problem="korvex-cli failed (exit status $status): $(head -n 3 "$work/stderr" | tr '\n' ' ')"
  elif [ $chart = 1 ]; then
    if [ ! -f "$work/chart.html" ]; then
      problem="no chart.html"
    elif [ "$(head -c 6 "$work/chart.html")" != "<html>" ] ||
         [ "$(tail -c ${#chart_tail} "$work/chart.html")" != "$chart_tail" ]; then
      problem="chart.html is not a whole page"
    else
      summary+=", $(grep -o '<tr>' "$work/chart.html" | wc -l) rows"
    fi
  elif [ ! -f "$work/routefolder/kvxtemp.csv" ]; then
    problem="no output route"
  elif [ ! -f "$work/kvx.tmp" ]; then
    problem="no kvx.tmp"
  else
    check_args=()
    [ $any_order = 1 ] && check_args+=(--any-order)
    [ -n "$may_drop_list" ] && check_args+=(--may-drop "$may_drop_list")
    report=$("$checker" "${check_args[@]}" "$work/kvx.tmp" "$work/routefolder/kvxtemp.csv" 2>&1)
    check_status=$?
    if [ $check_status != 0 ]; then
      problem="commands lost: $report"
    else
      summary+=", $report"
    fi
  fi
  if [ -n "$problem" ]; then
    failed=$((failed + 1))
    echo "FAIL $name: $problem"
    sed -n '1,5p' "$work/stderr" | sed 's/^/     /'
  else
    echo "ok   $name ($summary)"
  fi
  if [ -n "$problem" ] && [ "${KORVEX_KEEP_FAILED:-0}" = 1 ]; then
    echo "     kept: $work"
  else
    rm -rf "$work"
  fi
done

echo "${#routes[@]} routes, $failed failed"
[ $failed = 0 ]
