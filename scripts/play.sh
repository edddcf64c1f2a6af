#!/usr/bin/env bash
# Builds Velmor and starts it from the folder that holds pic/ and sfx/. Each step says one short
# line; apt's and the compiler's output go to a log file, which is named if a step fails and
# removed once the game starts. Arguments go to the game (--window, --help, ...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VELMOR_LOG=$(mktemp "${TMPDIR:-/tmp}/velmor-play.XXXXXX.log")
export VELMOR_LOG
bash "$root/scripts/build.sh" play
rm -f "$VELMOR_LOG"
unset VELMOR_LOG
echo "velmor: starting the game"
cd "$root/build"
exec ./velmor "$@"
