#!/usr/bin/env bash
# Builds the game (release) and runs it; extra arguments go to catnook. Without arguments it
# opens the game's window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target catnook
exec ./build/release/app/catnook "$@"
