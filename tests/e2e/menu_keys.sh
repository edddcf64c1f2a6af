#!/usr/bin/env bash
# The keyboard's way through the menu: Enter starts a play-through, Esc (held until seen)
# brings back the menu as it first looked, and Q there ends the game with status 0.
# Usage: menu_keys.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga

start "$build" -- --seed 7 || finish
xdotool mousemove "${away[@]}"
poll 600 menu_drawn menu || { fail "the menu did not show"; finish; }

say "Enter starts a play-through"
xdotool key Return
poll 600 play_shown now || { fail "Enter in the menu did not start a play-through"; finish; }

say "Esc brings back the menu"
to_menu menu "Esc did not bring back the menu as it first looked"
game_running || fail "the game ended on Esc"

say "Q quits from the menu"
xdotool key q
stop_game
[ "$status" = 0 ] || fail "Q in the menu: status '$status', expected 0"

finish
