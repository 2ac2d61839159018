#!/usr/bin/env bash
# Checks that Korvex's output is the same route to the simulator as the route it came from, using
# the simulator's own parser (routecheck of the simparser).
#
#   tests/realroutes/route_equivalence.sh [--off | --on] [--diff] [--build DIR] ROUTE...
#   tests/realroutes/route_equivalence.sh [--off | --on] [--diff] [--build DIR] --corpus
#
# ROUTE is a .csv or .rw file, or a folder whose .csv and .rw files (any depth) are checked.
# --corpus checks the real-route corpus: ../shared/realroutes beside the repository, or
# $KORVEX_REALROUTES. Each route is run through korvex-cli ("Process only") in a fresh temporary
# working folder, then the route and the output "kvxtemp.csv" are parsed by routecheck with
# --assume-assets (the routes' objects, textures and sounds need not be there).
#
# Two halves, both by default:
#   off  every starting option off, fixed seed: the parser's summary of the output (its line
#        "train-folder:" and its dump) must be the one of the route, except for the intended
#        changes listed in intended_changes.txt beside this script.
#   on   every starting option on, with a small custom signal system: the output keeps the
#        route's stations in their order.
# In both halves the output must not get a parser error, warning or critical message that the
# route did not have, and its verdict must not be worse than the route's (OK, LOADED, FAILED).
# A route that the parser cannot load (FAILED: for example one whose $Include files are missing)
# has no summary to compare; only the verdict rule applies to it, and the report says so.
#
# Prints, per route and half, both verdicts, the number of differing summary lines, the new
# messages and the first unexplained differences; --diff adds the whole diff. Exit status: 0
# when every route passes, 1 when one fails, 2 for a usage error or a missing korvex-cli. With
# --corpus, a missing corpus, Mono runtime or simparser prints "skipped: ..." and succeeds.
#
# Environment: KORVEX_CLI names korvex-cli (found under the build folder otherwise: --build DIR,
# "build" in the repository by default); KORVEX_SIMPARSER the simparser folder
# (../shared/simparser beside the repository by default); KORVEX_ROUTE_TIMEOUT the time allowed
# per korvex-cli run in seconds (60); KORVEX_EQUIVALENCE_JOBS the routes checked at once (the
# number of processors); KORVEX_KEEP_FAILED=1 keeps the working folders of failed halves, with
# the parser's output for the route (route.txt) and for the output (output.txt).

set -u

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_dir=$(cd "$script_dir/../.." && pwd)
intended_changes=$script_dir/intended_changes.txt
first_differences=8  # unexplained summary lines and new messages shown per half

usage() {
  echo "usage: $0 [--off | --on] [--diff] [--build DIR] (ROUTE... | --corpus)" >&2
  exit 2
}

# ---------------------------------------------------------------------------------------------
# The parser's view of one file.

# routecheck FILE: the parser's messages, "train-folder:", the dump and the verdict.
parse_route() {
  timeout --kill-after=5 600 "$simparser/routecheck" "$1" --assume-assets --dump 2>&1
}

verdict_of() {  # parser output
  local v
  v=$(sed -n 's/^== verdict \([A-Z]*\).*/\1/p' "$1" | tail -n 1)
  echo "${v:-FAILED}"  # no verdict at all: the parser gave up
}

rank_of() {  # verdict
  case $1 in OK) echo 0 ;; LOADED) echo 1 ;; *) echo 2 ;; esac
}

# The summary that is compared: the default train and the dump, as routecheck-compare diffs it,
# with the parser's "<route>" (the folder of the file it read) written out as the folder the
# route's own files are looked for in, so that a file named from two folders compares as the one
# file it is.
summary_of() {  # parser output, folder of the route's files
  grep '^train-folder: ' "$1"
  sed -n '/^== dump begin$/,/^== dump end$/p' "$1" | sed '1d;$d' |
    awk -v folder="$2" '{
      out = ""
      while ((at = index($0, "<route>")) > 0) {
        out = out substr($0, 1, at - 1) folder
        $0 = substr($0, at + 7)
      }
      print out $0
    }'
}

# The parser's errors, warnings and critical messages, one normalized text a line, sorted.
# Messages are compared as a multiset of texts, not as counts per kind: a new error that takes
# the place of an old one of the same kind must still show. What is taken out of a text is only
# what Korvex changes on purpose: the file the message points into and the place in that file
# ("at line 12, column 3", "at line 12 character 40", and the parser's running expression number
# in "Expression 1687 was not closed"), since Korvex lays the route out anew. Everything else,
# the command, its rail or structure index and the track position, stays in the text.
messages_of() {  # parser output
  grep -E '^(Error|Warning|Critical): ' "$1" |
    sed -E -e 's/ in file .*$//' \
      -e 's/ at line [0-9]+(, column| character) [0-9]+//' \
      -e 's/^(.*Expression )[0-9]+/\1N/' |
    LC_ALL=C sort
}

stations_of() {  # parser output: the station names of the dump, in their order
  sed -n 's/^@[^ ]* station [0-9]* name="\(.*\)" arrival=.*/\1/p' "$1"
}

# ---------------------------------------------------------------------------------------------
# One half for one route.

# A tiny custom signal system, written into the working folder $1: every signal keeps its
# aspects, label and place, every relay stays a relay, and the aspect speeds are the system's.
# 0xA7 and a letter stand for a signal's values (a aspects, n label, x and y place, t type),
# s and r for the signal and relay commands, p and e for ";" and ",".
write_signal_system() {
  local p=$'\xa7'
  mkdir -p "$1/EquivSignals"
  {
    printf 'Equiv Signals\r\n'
    printf 'The signal system of the route equivalence check.\r\n'
    printf '#end#\r\n'
    printf '#signaldef#%s#end#\r\n' "${p}s${p}a${p}p${p}n${p}p${p}x${p}p${p}y${p}p${p}t${p}e"
    printf '#relaydef#%s#end#\r\n' "${p}r${p}x${p}p${p}y${p}e"
    printf '#speeds#route.signal(0) 0,route.signal(1) 25,route.signal(2) 55,'
    printf 'route.signal(3) 80,#end#\r\n'
  } >"$1/EquivSignals/sigsys.txt"
}

options_of() {  # half
  local common=(--train "Korvex Test Train" --seed 1 --answer no --quiet)
  local switches=(tilting sig-distances track-quality station-wait station-jam starter-aspect
                  dev-mode show-errors ease-strictness)
  local s
  if [ "$1" = off ]; then
    printf '%s\n' "${common[@]}" --signalling none --adhesion none --alt-path-chance 0 \
      --timetable default --signal-system "BVE Default"
    for s in "${switches[@]}"; do echo "--no-$s"; done
  else
    printf '%s\n' "${common[@]}" --signalling strong --adhesion random --alt-path-chance 100 \
      --alt-path-trains relocate --timetable random --signal-system "Equiv Signals"
    for s in "${switches[@]}"; do echo "--$s"; done
  fi
}

# Prints the changed lines of the summary diff that no entry of intended_changes.txt explains.
unexplained_changes() {  # diff file
  local patterns
  patterns=$(awk -F ' -- ' '!/^#/ && NF > 1 { print $1 }' "$intended_changes")
  tail -n +3 "$1" | grep -E '^[-+]' | grep -v -E -x -e "${patterns:-^$}"
}

# check_half HALF ROUTE ORIGINAL_PARSE: runs one half of the check on ROUTE, whose parser output
# is in the file ORIGINAL_PARSE; prints the half's report and returns 1 when it fails.
check_half() {
  local half=$1 route=$2 original=$3
  local work problems="" details="" result=""
  work=$(mktemp -d "${TMPDIR:-/tmp}/korvex-equivalence-XXXXXX")
  problem() { problems+="${problems:+, }$1"; }
  detail() { [ -n "$1" ] && details+="$1"$'\n'; }
  mkdir -p "$work/routefolder"
  [ "$half" = on ] && write_signal_system "$work"
  local options
  mapfile -t options < <(options_of "$half")
  (
    cd "$work" &&
    timeout --kill-after=5 "$timeout_seconds" "$cli" --route-folder "$work/routefolder" \
      "${options[@]}" "$route" >"$work/stdout" 2>"$work/stderr"
  )
  local status=$? output=$work/routefolder/kvxtemp.csv
  if { [ $status != 0 ] && [ $status != 3 ]; } || [ ! -f "$output" ]; then
    problem "korvex-cli gave no output route (exit status $status)"
    detail "$(head -n 3 "$work/stderr")"
  else
    parse_route "$output" >"$work/output.txt"
    local before after
    before=$(verdict_of "$original")
    after=$(verdict_of "$work/output.txt")
    result="verdict $before -> $after"
    [ "$(rank_of "$after")" -gt "$(rank_of "$before")" ] && problem "verdict worse"
    if [ "$before" = FAILED ]; then
      result+=", the route does not load: nothing else to compare"
    else
      summary_of "$original" "$(dirname "$route")" >"$work/original.summary"
      summary_of "$work/output.txt" "$work/routefolder" >"$work/output.summary"
      diff -u --label route --label output "$work/original.summary" "$work/output.summary" \
        >"$work/summary.diff"
      result+=", $(tail -n +3 "$work/summary.diff" | grep -c -E '^[-+]') summary lines differ"
      if [ "$half" = off ]; then
        local unexplained
        unexplained=$(unexplained_changes "$work/summary.diff")
        if [ -n "$unexplained" ]; then
          problem "$(grep -c . <<<"$unexplained") unexplained"
          detail "$(head -n "$first_differences" <<<"$unexplained")"
        fi
      fi
      local new
      new=$(LC_ALL=C comm -13 <(messages_of "$original") <(messages_of "$work/output.txt"))
      if [ -n "$new" ]; then
        problem "$(grep -c . <<<"$new") new parser messages"
        detail "$(uniq -c <<<"$new" | head -n "$first_differences" | sed 's/^ *\([0-9]*\) /new x\1 /')"
      fi
      if [ "$half" = on ]; then
        if diff <(stations_of "$original") <(stations_of "$work/output.txt") \
             >"$work/stations.diff"; then
          result+=", the same $(stations_of "$original" | grep -c '') stations"
        else
          problem "stations differ"
          detail "$(grep '^[<>]' "$work/stations.diff" | head -n "$first_differences")"
        fi
      fi
      [ $diff_wanted = 1 ] && detail "$(cat "$work/summary.diff")"
    fi
  fi
  local verdict=ok
  [ -n "$problems" ] && verdict=FAIL
  [ -n "$problems" ] && result+="${result:+, }$problems"
  printf '  %-4s %-4s %s\n' "$half:" "$verdict" "$result"
  [ -n "$details" ] && printf '%s' "$details" | sed 's/^/        /'
  if [ $verdict = FAIL ] && [ "${KORVEX_KEEP_FAILED:-0}" = 1 ]; then
    cp "$original" "$work/route.txt"
    echo "        kept: $work"
  else
    rm -rf "$work"
  fi
  [ $verdict = ok ]
}

# The route the output is compared with. The parser draws its own random numbers, so a route
# whose text is chosen at random ($Rnd, or $Include with a weighted list of files) is compared in
# the form Korvex expands it to with the same seed, the choices made; any other route as it is.
reference_of() {  # route
  if ! grep -q -i -E '\$rnd|\$include[[:space:]]*\([^)]*;' "$1"; then
    echo "$1"
    return
  fi
  local folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/korvex-equivalence-XXXXXX")
  (cd "$folder" && timeout --kill-after=5 "$timeout_seconds" "$cli" --expand --seed 1 --answer no \
     "$1" >"$folder/$(basename "$1")" 2>/dev/null)
  echo "$folder/$(basename "$1")"
}

# check_route NAME ROUTE: the halves asked for; prints the route's report, returns 1 when a half
# fails.
check_route() {
  local name=$1 route=$2 original failed=0 half report=""
  original=$(mktemp "${TMPDIR:-/tmp}/korvex-equivalence-XXXXXX")
  local reference
  reference=$(reference_of "$route")
  parse_route "$reference" >"$original"
  [ "$reference" != "$route" ] &&
    report+="  (compared with the route as Korvex expands it: its random choices are drawn)"$'\n'
  for half in "${halves[@]}"; do
    report+=$(check_half "$half" "$route" "$original") || failed=1
    report+=$'\n'
  done
  rm -f "$original"
  [ "$reference" != "$route" ] && rm -rf "$(dirname "$reference")"
  if [ $failed = 1 ]; then echo "FAIL $name"; else echo "ok   $name"; fi
  printf '%s' "$report"
  return $failed
}

# ---------------------------------------------------------------------------------------------
# Options, the tools, the routes, and one worker per route.

halves=(off on)
diff_wanted=0
corpus_mode=0
build_dir=$repo_dir/build
worker=0
inputs=()
while [ $# -gt 0 ]; do
  case $1 in
    --off) halves=(off) ;;
    --on) halves=(on) ;;
    --diff) diff_wanted=1 ;;
    --build) [ $# -ge 2 ] || usage; build_dir=$2; shift ;;
    --corpus) corpus_mode=1 ;;
    --worker) worker=1 ;;  # internal: one route, given as REPORT_FILE NAME ROUTE
    -*) usage ;;
    *) inputs+=("$1") ;;
  esac
  shift
done

# A missing tool skips the corpus check; a route author is told what to install.
missing() {
  if [ $corpus_mode = 1 ]; then
    echo "skipped: $1"
    exit 0
  fi
  echo "$1" >&2
  exit 2
}

corpus=""
if [ $corpus_mode = 1 ]; then
  [ ${#inputs[@]} = 0 ] || usage
  corpus=${KORVEX_REALROUTES:-$repo_dir/../shared/realroutes}
  [ -d "$corpus" ] || missing "no real-route folder at $corpus"
  corpus=$(cd "$corpus" && pwd)
  inputs=("$corpus")
fi
[ ${#inputs[@]} -gt 0 ] || usage
command -v mono >/dev/null || missing "no Mono runtime (mono) on PATH"
simparser=${KORVEX_SIMPARSER:-$repo_dir/../shared/simparser}
[ -x "$simparser/routecheck" ] || missing "no simparser at $simparser"
simparser=$(cd "$simparser" && pwd)

# Every entry of the intended changes must say why the change is intended.
if awk -F ' -- ' '!/^#/ && NF > 0 && (NF < 2 || $2 == "") { bad = 1 } END { exit !bad }' \
     "$intended_changes"; then
  echo "$intended_changes: an entry without ' -- ' and its reason" >&2
  exit 2
fi

cli=${KORVEX_CLI:-$(find "$build_dir" -type f -name korvex-cli -perm -u+x 2>/dev/null | head -n 1)}
if [ -z "$cli" ] || [ ! -x "$cli" ]; then
  echo "korvex-cli not found under $build_dir (build it, or give --build DIR or KORVEX_CLI)" >&2
  exit 2
fi
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
timeout_seconds=${KORVEX_ROUTE_TIMEOUT:-60}

# A worker writes the report of one route to REPORT_FILE, and marks a failure with
# REPORT_FILE.failed.
if [ $worker = 1 ]; then
  [ ${#inputs[@]} = 3 ] || usage
  check_route "${inputs[1]}" "${inputs[2]}" >"${inputs[0]}" 2>&1 || touch "${inputs[0]}.failed"
  exit 0
fi

# Every route with the name it is reported under: relative to a folder given, as given otherwise.
names=()
routes=()
for input in "${inputs[@]}"; do
  if [ -d "$input" ]; then
    folder=$(cd "$input" && pwd)
    while IFS= read -r -d '' route; do
      names+=("${route#"$folder"/}")
      routes+=("$route")
    done < <(find "$folder" -type f \( -iname '*.csv' -o -iname '*.rw' \) -print0 | sort -z)
  elif [ -f "$input" ]; then
    names+=("$input")
    routes+=("$(cd "$(dirname "$input")" && pwd)/$(basename "$input")")
  else
    echo "no route at $input" >&2
    exit 2
  fi
done

echo "route equivalence (${halves[*]}): ${#routes[@]} routes${corpus:+ of $corpus}"
reports=$(mktemp -d "${TMPDIR:-/tmp}/korvex-equivalence-XXXXXX")
export KORVEX_CLI=$cli KORVEX_SIMPARSER=$simparser
half_options=()
[ ${#halves[@]} = 1 ] && half_options+=("--${halves[0]}")
[ $diff_wanted = 1 ] && half_options+=(--diff)
for ((i = 0; i < ${#routes[@]}; i++)); do
  printf '%s\0%s\0%s\0' "$reports/$i" "${names[i]}" "${routes[i]}"
done |
  xargs -0 -n 3 -P "${KORVEX_EQUIVALENCE_JOBS:-$(nproc)}" \
    "$script_dir/route_equivalence.sh" "${half_options[@]}" --worker

failed=0
for ((i = 0; i < ${#routes[@]}; i++)); do
  cat "$reports/$i"
  [ -e "$reports/$i.failed" ] && failed=$((failed + 1))
done
rm -rf "$reports"
echo "${#routes[@]} routes, $failed failed"
[ $failed = 0 ]
