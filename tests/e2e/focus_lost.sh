#!/usr/bin/env bash
# Another window taking the keyboard during a play-through, as a desktop's window switch does
# while the pointer stays over the game (1280 x 1024 screen, the other window off the game's):
# the game pauses, and a key released while the other window has the keyboard counts as
# released, so after P the hero stands instead of walking on.
# Usage: focus_lost.sh <path-to-velmor> <build-dir>
set -euo pipefail
export VELMOR_XVFB_SCREEN=1280x1024x24
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav
take_focus=$(helper take_focus)
focus_pid=
on_cleanup() { if [ -n "$focus_pid" ]; then kill "$focus_pid" 2>/dev/null || true; fi; }

start_playing menu --seed 7 || finish
walk_right_to -600 "holding Right did not walk the hero"

say "a key released while another window has the keyboard"
# Right held from the pause on; the other window comes a moment after P, with the game running.
xdotool keydown Right key p sleep 0.3
"$take_focus" >"$work/focus-window" &
focus_pid=$!
poll 600 shows_paused || fail "the game did not pause when another window took the keyboard"
cp "$work/now.png" "$work/focus-paused.png"
focus_taken() { [ -s "$work/focus-window" ]; }
poll 600 focus_taken || fail "the other window did not take the keyboard"
xdotool keyup Right  # heard by the other window alone
kill "$focus_pid"
wait "$focus_pid" 2>/dev/null || true
focus_pid=
# Its window goes with it, and the focus back to the pointer's window.
focus_back() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" != "$(cat "$work/focus-window")" ]; }
poll 600 focus_back || fail "the focus did not come back from the other window"

say "P resumes; the hero stands"
stood_then_walks focus "in another window"
say "camera x: after the release elsewhere $cam_1 and $cam_2, walking again $cam_3"
kill_game

finish
