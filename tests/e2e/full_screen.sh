#!/usr/bin/env bash
# F11 on a 1280 x 1024 screen: the window grows to the screen, the 800 x 600 picture scaled by 1.6
# between two black bars, a click lands where the scaled button is drawn, and a second F11 gives
# back the 800 x 600 window.
# Usage: full_screen.sh <path-to-velmor> <build-dir>
set -euo pipefail
export VELMOR_XVFB_SCREEN=1280x1024x24
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga

window_is() { [ "$(xdotool getwindowgeometry "$window" | grep Geometry | tr -d ' ')" = "Geometry:$1" ]; }

start "$build" -- --seed 7 || finish
xdotool mousemove "${away[@]}"
poll 600 menu_drawn menu || { fail "the menu did not show"; finish; }
convert "$work/menu.png" -resize 1280x960! "$work/window-scaled.png"

say "full screen"
xdotool key F11
poll 600 window_is 1280x1024 || fail "F11 did not grow the window to the screen: $(xdotool getwindowgeometry "$window")"
# 800 x 600 scaled by 1.6 is 1280 x 960, between two black bars of 32 rows.
top_bar= bottom_bar= centre_error=
full_menu_drawn() {
  screen_shot full-menu
  top_bar=$(brightest full-menu 1280 32 0 0)
  bottom_bar=$(brightest full-menu 1280 32 0 992)
  crop full-menu 1280 960 0 32 full-picture
  centre_error=$(rmse "$work/window-scaled.png" "$work/full-picture.png")
  [ "$top_bar" = 0 ] && [ "$bottom_bar" = 0 ] && above 0.03 "$centre_error"
}
if ! poll 600 full_menu_drawn; then
  [ "$top_bar" = 0 ] || fail "the top bar is not black"
  [ "$bottom_bar" = 0 ] || fail "the bottom bar is not black"
  above 0.03 "$centre_error" || fail "the full-screen picture is not the window's picture scaled (RMSE $centre_error)"
fi
say "full screen against the window scaled: RMSE $centre_error"

say "a click on the scaled New"
# New's middle (540, 95) in the window is (864, 184) on the full screen.
xdotool mousemove 864 184 click 1
full_play() { screen_shot full-play && [ "$(brightest full-play 160 160 1040 432)" != 0 ]; }
poll 600 full_play || fail "a click on the scaled New did not start a play-through"

say "F11 again"
xdotool key F11
poll 600 window_is 800x600 || fail "a second F11 did not give back the 800 x 600 window"
kill_game

finish
