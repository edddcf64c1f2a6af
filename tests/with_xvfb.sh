#!/usr/bin/env bash
# Runs a command on a private Xvfb display (800x600x24), picked race-free with -displayfd.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$@"
