#!/usr/bin/env bash
# A play-through as a player meets it: the real binary on its own X display, New clicked,
# the hero walked right with the arrow key, left standing in the fire until the game is over,
# Esc back to the menu and Exit. Screenshots are compared with the level's own pictures, and
# the sound that the game mixed is written to a file and listened to.
# Usage: play.sh <path-to-velmor> <build-dir>   (VELMOR_E2E_SHOTS=<dir> keeps the screenshots)
set -euo pipefail
# The screenshots are copied out before the work folder goes.
on_cleanup() {
  if [ -n "${VELMOR_E2E_SHOTS:-}" ]; then cp "$work"/*.png "$VELMOR_E2E_SHOTS"/ 2>/dev/null || true; fi
}
source "$(dirname "$0")/lib/common.bash"

for f in pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav; do
  [ -f "$build/$f" ] || { echo "FAIL: $build/$f is missing: build the assets first" >&2; exit 1; }
done

shot() {  # shot <name>: grabs the screen
  import -window root "$work/$1.png"
}

# The top 600 rows of the level as the screen shows them while the camera's y is at its top
# clamp (the top floor): window row r is level row r, window column x is level column x - camera x.
level="$work/level-top.png"
tiles="$build/pic/back/level1"
convert \( "$tiles/12.jpg" "$tiles/13.jpg" "$tiles/14.jpg" "$tiles/15.jpg" +append \) \
        \( "$tiles/08.jpg" "$tiles/09.jpg" "$tiles/10.jpg" "$tiles/11.jpg" +append \) \
        -append -crop 2048x600+0+0 +repage "$level"

# camera_x <shot>: finds a 160 x 100 patch of the screen (right of the hero, below the ceiling)
# in the level's picture; prints the camera x it implies and the match error (0 = exact).
camera_x() {
  convert "$work/$1.png" -crop 160x100+560+100 +repage "$work/patch.png"
  convert "$level" -crop 2048x100+0+100 +repage "$work/strip.png"
  local out
  out=$(compare -metric RMSE -subimage-search "$work/strip.png" "$work/patch.png" null: 2>&1 || true)
  local error at
  error=$(sed -E 's/^[^(]*\(([^)]*)\).*/\1/' <<<"$out")
  at=$(sed -E 's/.*@ ([0-9]+),.*/\1/' <<<"$out")
  echo "$((560 - at)) $error"
}

# rmse <picture> <picture>: the root mean square difference of two pictures of one size, 0..1.
rmse() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/^[^(]*\(([^)]*)\).*/\1/' || true
}

# differs <shot> <camera x> <x> <y> <w> <h>: the RMSE (0..1) between that screen region and the
# level behind it; well above 0 where something is drawn over the background.
differs() {
  convert "$work/$1.png" -crop "$5x$6+$3+$4" +repage "$work/region.png"
  convert "$level" -crop "$5x$6+$(($3 - $2))+$4" +repage "$work/behind.png"
  rmse "$work/region.png" "$work/behind.png"
}

channel_means() {  # channel_means <shot> <w> <h> <x> <y> -> "r g b" means 0..1
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}

ink() {  # ink <shot> <w> <h> <x> <y> -> the share of near-white pixels in the region
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -fx 'r>0.7 && g>0.7 && b>0.7 ? 1 : 0' \
    -format '%[fx:mean]' info:
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

audio="$work/audio.raw"
start "$build" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" SDL_DISKAUDIODELAY=20 || finish play

say "menu"
xdotool mousemove "${away[@]}"
sleep 1
shot menu

say "New"
xdotool mousemove "${on_new[@]}" click 1
xdotool mousemove "${away[@]}"  # a resting pointer would keep the click for the next menu
# The first play frame replaces the menu, whose right-hand strip is black, once loading is done.
play_shown() {
  shot play-start
  [ "$(convert "$work/play-start.png" -crop 100x100+650+250 +repage -format '%[fx:maxima]' info:)" != 0 ]
}
poll 100 play_shown || fail "the first play frame did not replace the menu within 10 s"
grep -v -e '^WARNING: You are using the SDL disk writer' -e '^ Writing to file' "$work/stderr" >"$work/errors" || true
[ -s "$work/errors" ] && fail "pictures that did not load: $(cat "$work/errors")"
read -r cam error <<<"$(camera_x play-start)"
[ "$cam" = -80 ] || fail "the first play frame shows the level at camera x $cam, expected -80 (hero at 500)"
above 0.002 "$error" || fail "the first play frame does not show the level's picture (error $error)"
# The hero's body corner is at screen (420, 328): his picture covers window x 403..498, y 109..299.
hero=$(differs play-start -80 425 140 50 120)
above "$hero" 0.05 || fail "no hero over the level at screen x 420 (difference $hero)"
beside=$(differs play-start -80 560 140 50 120)
above 0.002 "$beside" || fail "the level right of the hero is not drawn as its picture (difference $beside)"
read -r r g b <<<"$(channel_means play-start 800 500 0 0)"
above "$g" 0.05 || fail "the first play frame looks tinted (mean r g b $r $g $b)"

say "walking right"
xdotool keydown Right
sleep 1.5
shot play-walking
xdotool keyup Right
read -r cam_walked error <<<"$(camera_x play-walking)"
above 0.002 "$error" || fail "while walking the screen does not show the level (error $error)"
[ "$cam_walked" -lt -200 ] || fail "the view did not follow the hero right: camera x $cam_walked"
hero=$(differs play-walking "$cam_walked" 425 140 50 120)
above "$hero" 0.05 || fail "the hero is not kept at screen x 420 while the view follows (difference $hero)"
say "camera x went from -80 to $cam_walked"

say "standing in the fire"
# Over when the upper screen is tinted red: no green or blue left in it.
game_over_shown() {
  sleep 0.4
  shot play-end
  read -r r g b <<<"$(channel_means play-end 800 260 0 0)"
  [ "$g" = 0 ] && [ "$b" = 0 ]
}
if ! poll 120 game_over_shown; then
  fail "standing in the fire never ended the game (mean r g b $r $g $b)"
else
  above "$r" 0.1 || fail "the end screen is black, not tinted red (mean red $r)"
  # "GAME OVER" at window y 266..289, "press Esc" at 296..319, both from x 325, untinted.
  above "$(ink play-end 144 24 325 266)" 0.05 || fail "no GAME OVER over the red tint"
  above "$(ink play-end 144 24 325 296)" 0.05 || fail "no press Esc over the red tint"
  above 0.001 "$(ink play-end 144 24 325 236)" || fail "white ink above the message"
  read -r r g b <<<"$(channel_means play-end 800 200 0 340)"
  [ "$g" = 0 ] && [ "$b" = 0 ] || fail "the lower screen is not tinted red (mean r g b $r $g $b)"
  # The fire loop stops once the game is over: a second later the mixer writes silence.
  sleep 1
  size=$(stat -c %s "$audio")
  sleep 1
  tail -c +"$((size + 1))" "$audio" >"$work/after-end.raw"
  tail_bytes=$(tr -d '\000' <"$work/after-end.raw" | wc -c)
  [ -s "$work/after-end.raw" ] || fail "the audio file stopped growing"
  [ "$tail_bytes" = 0 ] || fail "sound goes on after the game is over ($tail_bytes non-zero bytes)"
fi

say "Esc"
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
menu_back() {
  shot menu-again
  menu_match=$(rmse "$work/menu.png" "$work/menu-again.png")
  above 0.002 "$menu_match"
}
poll 50 menu_back || fail "Esc did not bring back the menu as it first looked (difference $menu_match)"
kill -0 "$pid" 2>/dev/null || fail "the game ended on Esc"

say "sound"
loud=$(tr -d '\000' <"$audio" | wc -c)
above "$loud" 100000 || fail "the play-through was silent: $loud non-zero bytes in the mixed sound"
say "$loud non-zero bytes of $(stat -c %s "$audio") mixed"

say "Exit"
expect_exit_click "Exit"

finish play
