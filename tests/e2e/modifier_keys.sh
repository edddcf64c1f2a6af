#!/usr/bin/env bash
# Modifier keys pressed alone, as a player resting a hand on the keyboard does. They share the
# key table's entries with letters (Right Shift is freeglut's special code 113, the entry of "q";
# Num Lock 109 is "m"): in the menu they must neither end the game nor leave the menu, and in a
# play-through neither pause nor mute it. The layout is fixed with --seed; every look at the
# game comes after the act it checks.
# Usage: modifier_keys.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav

# new_as_first: grabs the window to now.png; true once New's picture is the first menu's again.
new_as_first() {
  shot now && crop now 256 64 412 63 now-new &&
    [ "$(differing_pixels "$work/menu-new.png" "$work/now-new.png")" = 0 ]
}

start "$build" "${disk_audio[@]}" -- --seed 7 || finish
xdotool mousemove "${away[@]}"
poll 600 menu_drawn menu || { fail "the menu did not show"; finish; }
crop menu 256 64 412 63 menu-new

say "menu: modifier keys alone do nothing"
xdotool key Shift_R key Shift_L key Control_L key Control_R key Alt_L key Num_Lock key Num_Lock
# New lights up only once the game has read the events before the pointer's move.
xdotool mousemove "${on_new[@]}"
poll 600 new_lit menu now || fail "New did not light up under the pointer"
game_running || fail "a modifier key alone ended the game from the menu"
but_new menu menu-but-new
but_new now now-but-new
above 0.002 "$(rmse "$work/menu-but-new.png" "$work/now-but-new.png")" || fail "a modifier key alone left the menu"
xdotool mousemove "${away[@]}"
poll 600 new_as_first || fail "New stayed lit after the pointer left it"

say "play: modifier keys alone neither pause nor mute"
xdotool key Return
poll 600 play_shown now || { fail "Enter in the menu did not start a play-through"; finish; }
xdotool key Shift_L key Shift_R key Control_L key Control_R key Alt_L key Alt_R key Num_Lock key Num_Lock
# Right comes after the modifier keys: once the hero walks, they have been read.
xdotool keydown Right
poll 600 walked_to -81 || fail "after the modifier keys the hero did not walk, as if paused"
cp "$work/now.png" "$work/modifiers-1.png"
next_stretch
loud=$stretch_loud
shot modifiers-2
xdotool keyup Right
[ "$(differing_pixels "$work/modifiers-1.png" "$work/modifiers-2.png")" != 0 ] ||
  fail "after the modifier keys the play frame stood still, as if paused"
above "$loud" 1000 || fail "after the modifier keys the game was silent ($loud loud bytes in 8 buffers)"
kill_game
expect_no_clipping

finish
