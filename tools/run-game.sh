#!/usr/bin/env bash
# Builds the game (release) and runs it; extra arguments go to catnook. Without arguments it
# plays headless for 10 seconds of game time and prints where it ended up.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target catnook
if (($# == 0)); then
  report=$(mktemp)
  ./build/release/app/catnook --headless --seconds 10 --report "$report"
  cat "$report"; echo
  rm -f "$report"
else
  exec ./build/release/app/catnook "$@"
fi
