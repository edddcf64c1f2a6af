#!/usr/bin/env bash
# Esc back to the menu with the pointer still resting where New was clicked: the menu shows with
# New lit, and neither holding Esc nor letting it go starts another play-through.
# Usage: esc_on_new.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga

# menu_with_new_lit: grabs the window to now.png; true once it shows the first menu, New aside.
menu_with_new_lit() {
  shot now && but_new now now-but-new &&
    above 0.002 "$(rmse "$work/menu-but-new.png" "$work/now-but-new.png")"
}

start "$build" -- --seed 7 || finish
xdotool mousemove "${away[@]}"
poll 600 menu_drawn menu || { fail "the menu did not show"; finish; }
but_new menu menu-but-new

xdotool mousemove "${on_new[@]}" click 1
poll 600 play_shown now || { fail "a click on New did not start a play-through"; finish; }

say "Esc held, then let go, with the pointer on New"
xdotool keydown Escape
poll 600 menu_with_new_lit || fail "the menu did not show while Esc was held"
# Something that must not happen: the waits give a wrong play-through time to load and show.
sleep 2
play_shown now && fail "Esc held with the pointer resting on New started a new play-through"
xdotool keyup Escape
sleep 1.5
play_shown now && fail "Esc with the pointer resting on New started a new play-through"
cp "$work/now.png" "$work/menu-after-esc.png"
game_running || fail "the game ended on Esc"
kill_game

finish
