#!/usr/bin/env bash
# P in a play-through: it pauses (PAUSED over a frame that stays as it is, and no sound mixed
# while it lasts), P again resumes, and Esc from a pause goes to the menu. The layout is fixed
# with --seed; every look at the game comes after the act it checks.
# Usage: pause_key.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav

start_playing menu --seed 7 || finish
# Well ahead of the fire, which starts at the left of the top floor and follows him.
walk_right_to -600 "holding Right did not walk the hero"
resume_game

say "running: the fire is heard"
next_stretch
running_loud=$stretch_loud
above "$running_loud" 1000 || fail "the running game was silent ($running_loud loud bytes in 8 buffers)"

say "P pauses"
pause_game "P did not pause"
cp "$work/now.png" "$work/paused-1.png"
stays_paused paused-1

say "P resumes"
resume_game
shot resumed
[ "$(differing_pixels "$work/paused-2.png" "$work/resumed.png")" != 0 ] || fail "P did not resume"

say "Esc leaves the pause for the menu"
pause_game "P did not pause a second time"
to_menu menu "Esc during the pause did not bring back the menu"
kill_game
expect_no_clipping

finish
