#!/bin/sh
# Stand-in for the simulator: records how it was started, beside itself.
here=$(dirname "$0")
{
  echo "started in: $(pwd)"
  for a in "$@"; do echo "argument: $a"; done
} > "$here/launched.txt"
