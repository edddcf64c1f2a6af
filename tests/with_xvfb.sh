#!/usr/bin/env bash
# Runs a command on a private Xvfb display, picked race-free with -displayfd. The screen is
# 800x600x24 unless VELMOR_XVFB_SCREEN names another (WIDTHxHEIGHTxDEPTH).
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${VELMOR_XVFB_SCREEN:-800x600x24}" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$@"
