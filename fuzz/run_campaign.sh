#!/bin/bash
# Runs the pipeline fuzzer in fork mode until it has made RUNS runs or a job crashes:
#   fuzz/run_campaign.sh FUZZER CORPUS_FOLDER [WORKERS [RUNS]]
# New inputs go to CORPUS_FOLDER (the seed corpus fuzz/corpus is read as well); artifacts and
# campaign.log go to the current folder. Every run is bounded to one second and 2 GB; runs
# slower than that are counted as timeouts and kept as timeout-* files, and fuzzing goes on.
#
# The script is also the command of each job (through the name the fuzzer is started under): a
# timeout that strikes while the sanitizer's allocator holds its lock can leave a job hanging in
# libFuzzer's own report, so a job that outlives its time by a minute is stopped and counted as a
# timeout.
set -u

if [ -n "${KORVEX_FUZZ_BINARY:-}" ]; then
  limit=300
  for arg in "$@"; do
    case $arg in -max_total_time=*) limit=${arg#-max_total_time=} ;; esac
  done
  timeout -s KILL $((limit + 60)) "$KORVEX_FUZZ_BINARY" "$@"
  status=$?
  [ $status = 137 ] && exit 70  # libFuzzer's exit status for a timeout
  exit $status
fi

if [ $# -lt 2 ]; then
  echo "usage: $0 FUZZER CORPUS_FOLDER [WORKERS [RUNS]]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
KORVEX_FUZZ_BINARY=$(realpath "$1")
export KORVEX_FUZZ_BINARY
corpus=$(realpath "$2")
workers=${3:-6}
runs=${4:-10000000}
mkdir -p "$corpus"
exec -a "$here/run_campaign.sh" "$KORVEX_FUZZ_BINARY" -fork="$workers" -runs="$runs" \
  -ignore_timeouts=1 -ignore_ooms=0 -ignore_crashes=0 \
  -rss_limit_mb=2048 -timeout=1 -max_len=2048 -dict="$here/pipeline.dict" \
  "$corpus" "$here/corpus" 2>&1 | tee campaign.log
