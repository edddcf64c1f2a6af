#!/usr/bin/env bash
# Quick taps, as a player makes them: a 12 ms Esc tap in play brings back the menu every time,
# even when it begins and ends between two of the game's steps; on the end screen Enter plays
# again at once, and Esc still leaves from there. The layout is fixed with --seed.
# Usage: esc_tap.sh <path-to-velmor> <build-dir>   (VELMOR_E2E_SHOTS=<dir> keeps the screenshots)
set -euo pipefail
on_cleanup() {
  if [ -n "${VELMOR_E2E_SHOTS:-}" ]; then cp "$work"/*.png "$VELMOR_E2E_SHOTS"/ 2>/dev/null || true; fi
}
source "$(dirname "$0")/lib/common.bash"

for f in pic/back/level1/12.jpg pic/GUI/font00.tga; do
  [ -f "$build/$f" ] || { echo "FAIL: $build/$f is missing: build the assets first" >&2; exit 1; }
done

shot() { import -window "$window" "$work/$1.png"; }
brightest() {  # brightest <shot> <w> <h> <x> <y> -> the largest channel value in the region, 0..1
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -format '%[fx:maxima]' info:
}
mean_of() {  # mean_of <shot> <channel> -> that channel's mean over the frame, 0..1
  convert "$work/$1.png" -channel "$2" -separate -format '%[fx:mean]' info:
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# The menu's strip right of its background is black; a play frame shows the level there.
menu_shown() { shot now && [ "$(brightest now 100 100 650 250)" = 0 ]; }
play_shown() { shot now && [ "$(brightest now 100 100 650 250)" != 0 ]; }
# GAME OVER tints the picture red: no green left outside the HUD's texts.
game_over_shown() { play_shown && [ "$(convert "$work/now.png" -crop 300x200+450+20 +repage -channel G -separate -format '%[fx:maxima]' info:)" = 0 ]; }
live_play_shown() { play_shown && above "$(mean_of now G)" 0.02; }
tap() {  # tap <key>: down and up 12 ms apart, far shorter than a step of the game takes to notice
  xdotool keydown "$1" sleep 0.012 keyup "$1"
}

printf '#!/bin/sh\nexec "%s" --window --seed 7 "$@"\n' "$velmor" >"$work/velmor-seeded"
chmod +x "$work/velmor-seeded"
velmor="$work/velmor-seeded"
start "$build" SDL_AUDIODRIVER=dummy || finish esc_tap
poll 600 menu_shown || fail "the menu did not show"

say "a 12 ms Esc tap in play, ten times"
back=0
for i in $(seq 10); do
  xdotool key Return
  poll 600 play_shown || { fail "Enter in the menu did not start play-through $i"; continue; }
  tap Escape
  # The menu is back within a few steps or not at all: a lost tap leaves the play running.
  if poll 30 menu_shown; then
    back=$((back + 1))
  else
    cp "$work/now.png" "$work/tap-lost-$i.png"
    xdotool keydown Escape
    poll 600 menu_shown || fail "held Esc did not bring back the menu either"
    xdotool keyup Escape
  fi
done
say "the menu came back after $back of 10 taps"
[ "$back" = 10 ] || fail "only $back of 10 Esc taps of 12 ms brought back the menu"

say "Enter on GAME OVER plays again; an Esc tap there leaves"
xdotool key Return
poll 600 play_shown || fail "Enter in the menu did not start the play-through"
# Standing still at the start, the fire takes the hero within seconds.
poll 900 game_over_shown || fail "GAME OVER did not show"
cp "$work/now.png" "$work/game-over.png"
tap Return
poll 100 live_play_shown || fail "Enter on GAME OVER did not start a new play-through"
cp "$work/now.png" "$work/again.png"
poll 900 game_over_shown || fail "the second play-through did not end either"
tap Escape
poll 30 menu_shown || fail "an Esc tap on GAME OVER did not bring back the menu"
expect_exit_click "after the taps"
finish esc_tap
