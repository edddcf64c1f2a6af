#!/usr/bin/env bash
# The pointer leaving the window during a play-through, on a 1280 x 1024 screen with room for it
# to go: the game pauses (PAUSED over a frame that stays as it is, no sound mixed), and a key
# released out there counts as released, so after P the hero stands instead of walking on.
# The layout is fixed with --seed; every look at the game comes after the act it checks.
# Usage: pointer_leaves.sh <path-to-velmor> <build-dir>
set -euo pipefail
export VELMOR_XVFB_SCREEN=1280x1024x24
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav

outside=(1000 800)  # on the screen, off the window

start_playing menu --seed 7 || finish

say "a key released with the pointer off the window"
walk_right_to -600 "holding Right did not walk the hero"
cp "$work/now.png" "$work/walking.png"
cam_walking=$(camera_x walking)
# Right held from the pause on; the pointer leaves a moment after P, with the game running.
xdotool keydown Right key p sleep 0.3 mousemove "${outside[@]}"
poll 600 shows_paused || fail "the game did not pause when the pointer left the window"
xdotool keyup Right  # with the pointer off the window: the game never hears it
xdotool mousemove "${away[@]}"

say "paused when the pointer left"
shot paused-1
stays_paused paused-1

say "P resumes; the hero stands"
stood_then_walks resumed "off the window"
[ "$(differing_pixels "$work/paused-2.png" "$work/resumed-1.png")" != 0 ] || fail "P did not resume"
say "camera x: walked to $cam_walking, after the release $cam_1 and $cam_2, walking again $cam_3"
kill_game
expect_no_clipping

finish
