#!/usr/bin/env bash
# Runs a command with an X display of its own, so that Windows programs under Wine can open
# windows: a virtual X server (Xvfb) is started for it and stopped after it. Without Xvfb the
# command runs as it is (its windows then cannot open, and tests that need them skip).
#   tests/support/run_with_display.sh COMMAND [ARGUMENT...]
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  exec "$@"
fi
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
# Xvfb picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${KORVEX_SCREEN:-1024x768x24}" 3>"$work/display" \
  >/dev/null 2>&1 &
server=$!
if ! read -r -t 30 number <"$work/display"; then
  echo "run_with_display.sh: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
