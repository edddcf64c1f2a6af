#!/usr/bin/env bash
# Quick taps, as a player makes them: a 12 ms Esc tap in play brings back the menu every time,
# even one that begins and ends between two of the game's steps; on the end screen Enter plays
# again at once, and an Esc tap still leaves from there. The layout is fixed with --seed.
# Usage: esc_tap.sh <path-to-velmor> <build-dir>   (VELMOR_E2E_SHOTS=<dir> keeps the screenshots)
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga

# The strip right of the menu's background is black; a play frame shows the level there.
menu_shown() { shot "$1" && [ "$(brightest "$1" 100 100 650 250)" = 0 ]; }
# GAME OVER tints the picture red: no green left in a stretch clear of the HUD's texts.
game_over_shown() {
  play_shown "$1" &&
    [ "$(convert "$work/$1.png" -crop 300x200+450+20 +repage -channel G -separate -format '%[fx:maxima]' info:)" = 0 ]
}
live_play_shown() { play_shown "$1" && ! game_over_shown "$1"; }
tap() {  # tap <key>: down and up 12 ms apart, shorter than a step of the game takes to notice
  xdotool keydown "$1" sleep 0.012 keyup "$1"
}

start "$build" SDL_AUDIODRIVER=dummy -- --seed 7 || finish
xdotool mousemove "${away[@]}"
poll 600 menu_drawn menu || fail "the menu did not show"

say "a 12 ms Esc tap in play, ten times"
back=0
for i in $(seq 10); do
  xdotool key Return
  poll 600 play_shown now || { fail "Enter in the menu did not start play-through $i"; continue; }
  tap Escape
  # The menu is back within a few steps or not at all: a lost tap leaves the play running.
  if poll 30 menu_shown now; then
    back=$((back + 1))
  else
    cp "$work/now.png" "$work/tap-lost-$i.png"
    xdotool keydown Escape
    poll 600 menu_shown now || fail "held Esc did not bring back the menu either"
    xdotool keyup Escape
  fi
done
say "the menu came back after $back of 10 taps"
[ "$back" = 10 ] || fail "only $back of 10 Esc taps of 12 ms brought back the menu"

say "Enter on GAME OVER plays again; an Esc tap there leaves"
xdotool key Return
poll 600 play_shown now || fail "Enter in the menu did not start the play-through"
# Standing still at the start, the fire takes the hero within seconds.
poll 900 game_over_shown game-over || fail "GAME OVER did not show"
tap Return
poll 100 live_play_shown again || fail "Enter on GAME OVER did not start a new play-through"
poll 900 game_over_shown game-over-2 || fail "the second play-through did not end either"
tap Escape
poll 30 menu_shown now || fail "an Esc tap on GAME OVER did not bring back the menu"
expect_exit_click "after the taps"
finish
