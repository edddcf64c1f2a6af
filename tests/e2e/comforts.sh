#!/usr/bin/env bash
# The comforts around play, tried as a player would on a 1280 x 1024 screen (room for the
# pointer to leave the 800 x 600 window, and for full screen): Enter and Q in the menu,
# modifier keys that share table entries with P, M and Q, mute, the keys released when the
# pointer leaves the window, pause, the menu after Esc with the pointer still on New, and F11.
# The layout is fixed with --seed; every look at the game comes after the act it checks.
# Usage: comforts.sh <path-to-velmor> <build-dir>   (VELMOR_E2E_SHOTS=<dir> keeps the screenshots)
set -euo pipefail
export VELMOR_XVFB_SCREEN=1280x1024x24
on_cleanup() {
  if [ -n "${VELMOR_E2E_SHOTS:-}" ]; then cp "$work"/*.png "$VELMOR_E2E_SHOTS"/ 2>/dev/null || true; fi
}
source "$(dirname "$0")/lib/common.bash"

for f in pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav; do
  [ -f "$build/$f" ] || { echo "FAIL: $build/$f is missing: build the assets first" >&2; exit 1; }
done

shot() {  # shot <name>: the window's 800 x 600 at the screen's top left
  import -window root -crop 800x600+0+0 +repage "$work/$1.png"
}
full_shot() {  # full_shot <name>: the whole 1280 x 1024 screen
  import -window root "$work/$1.png"
}
rmse() {  # rmse <picture> <picture> -> 0..1
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/^[^(]*\(([^)]*)\).*/\1/' || true
}
differing_pixels() {  # differing_pixels <picture> <picture> -> how many pixels differ at all
  compare -metric AE "$1" "$2" null: 2>&1 | sed -E 's/ .*//' || true
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
ink() {  # ink <shot> <w> <h> <x> <y> -> the share of near-white pixels in the region
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -fx 'r>0.7 && g>0.7 && b>0.7 ? 1 : 0' \
    -format '%[fx:mean]' info:
}
brightest() {  # brightest <shot> <w> <h> <x> <y> -> the largest channel value in the region, 0..1
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -format '%[fx:maxima]' info:
}

# The level's top 600 rows, for finding the camera in a play frame (as play.sh does).
level="$work/level-top.png"
tiles="$build/pic/back/level1"
convert \( "$tiles/12.jpg" "$tiles/13.jpg" "$tiles/14.jpg" "$tiles/15.jpg" +append \) \
        \( "$tiles/08.jpg" "$tiles/09.jpg" "$tiles/10.jpg" "$tiles/11.jpg" +append \) \
        -append -crop 2048x600+0+0 +repage "$level"
convert "$level" -crop 2048x100+0+100 +repage "$work/strip.png"
camera_x() {  # camera_x <shot> -> the camera x that the patch right of the hero implies
  convert "$work/$1.png" -crop 160x100+560+100 +repage "$work/patch.png"
  local out
  out=$(compare -metric RMSE -subimage-search "$work/strip.png" "$work/patch.png" null: 2>&1 || true)
  echo "$((560 - $(sed -E 's/.*@ ([0-9]+),.*/\1/' <<<"$out")))"
}

# The sound the mixer writes, a second at a time.
audio="$work/audio.raw"
loud_bytes() {  # loud_bytes <seconds>: non-zero bytes mixed over the next <seconds>
  local from
  from=$(stat -c %s "$audio")
  sleep "$1"
  tail -c +"$((from + 1))" "$audio" | head -c "$(($(stat -c %s "$audio") - from))" | tr -d '\000' | wc -c
}

# The menu's black strip right of its background; a play frame shows the level there.
play_shown() { shot now && [ "$(brightest now 100 100 650 250)" != 0 ]; }
# The menu: that strip black, and its background as it first looked (the buttons left out).
menu_shown() {
  shot now && [ "$(brightest now 100 100 650 250)" = 0 ] || return 1
  convert "$work/now.png" -crop 400x400+0+150 +repage "$work/now-left.png"
  above 0.01 "$(rmse "$work/menu-left.png" "$work/now-left.png")"
}
alive() { kill -0 "$pid" 2>/dev/null; }

# run_paused <seconds>: from a pause, lets the game run that long with no key held and pauses
# it again. The fire follows the hero, so the screenshots are taken paused: a slow machine
# gives it no more time.
run_paused() {
  xdotool key p
  sleep "$1"
  xdotool key p
  sleep 0.3
}

inside=(100 550)     # in the window, away from the buttons
outside=(1000 800)   # on the screen, off the window
# start runs the binary as it is named; a wrapper gives it the fixed layout.
printf '#!/bin/sh\nexec "%s" --seed 7 "$@"\n' "$velmor" >"$work/velmor-seeded"
chmod +x "$work/velmor-seeded"
velmor="$work/velmor-seeded"
start "$build" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" SDL_DISKAUDIODELAY=20 || finish comforts

say "menu: modifier keys alone do nothing; Enter starts a play-through"
xdotool mousemove "${inside[@]}"
sleep 0.5
shot menu
convert "$work/menu.png" -crop 400x400+0+150 +repage "$work/menu-left.png"
# Right Shift is freeglut's special code 113, the entry of "q"; Num Lock 109 is "m".
xdotool key Shift_R key Shift_L key Control_L key Alt_L key Num_Lock key Num_Lock
sleep 1
alive || fail "a modifier key alone ended the game from the menu"
menu_shown || fail "a modifier key alone left the menu"
xdotool key Return
poll 100 play_shown || fail "Enter in the menu did not start a play-through within 10 s"
cp "$work/now.png" "$work/play-start.png"

# The fire starts at the left of the top floor and follows the hero: he walks right at once,
# and the checks that need the game running come in a play-through of their own.
say "a key released with the pointer off the window"
xdotool keydown Right
sleep 1.5
shot walking
xdotool mousemove "${outside[@]}"
sleep 0.2
xdotool keyup Right
sleep 0.3
xdotool mousemove "${inside[@]}"

say "paused when the pointer left"
sleep 0.5
shot paused-1
paused_loud=$(loud_bytes 1)
shot paused-2
[ "$(differing_pixels "$work/paused-1.png" "$work/paused-2.png")" = 0 ] ||
  fail "the paused frame changed over 1 s"
[ "$paused_loud" = 0 ] || fail "sound was mixed while paused ($paused_loud loud bytes in 1 s)"
# "PAUSED" at scale 2: glyphs from x 334 to 466, window rows 48 to 80.
above "$(ink paused-1 132 32 334 48)" 0.05 || fail "no PAUSED over the paused frame"

say "P resumes; the hero stands"
run_paused 0.4
shot resumed-1
run_paused 0.4
shot resumed-2
[ "$(differing_pixels "$work/paused-2.png" "$work/resumed-1.png")" != 0 ] || fail "P did not resume"
xdotool key p
xdotool keydown Right
sleep 0.3
shot walking-again
sleep 0.2
xdotool key p
xdotool keyup Right
sleep 0.3
shot walked-again
above 0.001 "$(ink walking-again 132 32 334 48)" || fail "PAUSED stayed after P"
cam_walking=$(camera_x walking)
cam_1=$(camera_x resumed-1)
cam_2=$(camera_x resumed-2)
[ "$cam_walking" -lt -80 ] || fail "holding Right did not walk the hero (camera x $cam_walking)"
[ "$cam_1" = "$cam_2" ] || fail "the hero walked on after Right was released off the window (camera x $cam_1 -> $cam_2)"
cam_3=$(camera_x walked-again)
[ "$cam_3" -lt "$cam_2" ] || fail "the hero could not walk on: the still check above proved nothing (camera x $cam_2 -> $cam_3)"
say "camera x: walking $cam_walking, after the release $cam_1 and $cam_2, walking again $cam_3"

say "P pauses, Esc leaves the pause for the menu"
sleep 1
shot p-paused-2
[ "$(differing_pixels "$work/walked-again.png" "$work/p-paused-2.png")" = 0 ] || fail "P did not pause"
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
poll 50 menu_shown || fail "Esc during the pause did not bring back the menu"

say "play: modifier keys alone neither pause nor mute"
xdotool key Return
poll 100 play_shown || fail "Enter in the menu did not start the second play-through"
# He walks through both checks, ahead of the fire; a pause would stop the frame, a mute the sound.
xdotool keydown Right
xdotool key Shift_L key Shift_R key Control_L key Control_R key Alt_L key Alt_R key Num_Lock key Num_Lock
sleep 0.3
shot modifiers-1
loud=$(loud_bytes 1)
shot modifiers-2
[ "$(differing_pixels "$work/modifiers-1.png" "$work/modifiers-2.png")" != 0 ] ||
  fail "after the modifier keys the play frame stood still, as if paused"
above "$loud" 1000 || fail "after the modifier keys the game was silent ($loud loud bytes in 1 s)"

say "mute"
xdotool key m
sleep 0.3
muted=$(loud_bytes 1)
xdotool key m
sleep 0.3
unmuted=$(loud_bytes 1)
shot unmuted
xdotool keyup Right
[ "$muted" = 0 ] || fail "M did not silence the game: $muted loud bytes in 1 s"
above "$unmuted" 1000 || fail "a second M did not bring the sound back ($unmuted loud bytes)"
say "loud bytes in 1 s: muted $muted, unmuted again $unmuted"
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
poll 50 menu_shown || fail "Esc did not bring back the menu"

say "a key released while another window has the keyboard"
# A desktop's window switch: another window takes the input focus while the pointer stays.
cc -o "$work/take_focus" -x c - -lX11 <<'EOF2'
/* Maps a small window off the game's and gives it the input focus; waits to be killed. */
#include <X11/Xlib.h>
#include <unistd.h>
int main(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) return 2;
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 900, 100, 100, 100, 0, 0, 0);
    XSelectInput(d, w, StructureNotifyMask);
    XMapWindow(d, w);
    XEvent e;
    do XNextEvent(d, &e); while (e.type != MapNotify);
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
    for (;;) pause();
}
EOF2
xdotool key Return
poll 100 play_shown || fail "Enter did not start the third play-through"
xdotool keydown Right
sleep 1.5
"$work/take_focus" &
focus_pid=$!
sleep 0.5
xdotool keyup Right
sleep 0.3
kill "$focus_pid"
wait "$focus_pid" 2>/dev/null || true
sleep 0.3
shot focus-paused
above "$(ink focus-paused 132 32 334 48)" 0.05 || fail "the game did not pause when another window took the keyboard"
run_paused 0.4
shot focus-resumed-1
run_paused 0.4
shot focus-resumed-2
xdotool key p
xdotool keydown Right
sleep 0.5
xdotool key p
xdotool keyup Right
sleep 0.3
shot focus-walked
cam_1=$(camera_x focus-resumed-1)
cam_2=$(camera_x focus-resumed-2)
[ "$cam_1" = "$cam_2" ] || fail "the hero walked on after Right was released in another window (camera x $cam_1 -> $cam_2)"
cam_3=$(camera_x focus-walked)
[ "$cam_3" -lt "$cam_2" ] || fail "the hero could not walk on after the focus came back (camera x $cam_2 -> $cam_3)"
say "camera x: after the release elsewhere $cam_1 and $cam_2, walking again $cam_3"
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
poll 50 menu_shown || fail "Esc did not bring back the menu"

say "Esc with the pointer still on New"
xdotool mousemove "${on_new[@]}" click 1
poll 100 play_shown || fail "a click on New did not start a play-through"
xdotool keydown Escape
sleep 2
menu_held=$(menu_shown && echo yes || echo no)
xdotool keyup Escape
sleep 1.5
play_shown && fail "Esc with the pointer resting on New started a new play-through"
[ "$menu_held" = yes ] || fail "the menu did not show while Esc was held"
cp "$work/now.png" "$work/menu-after-esc.png"

say "full screen"
xdotool mousemove "${inside[@]}"
sleep 0.5
shot window-menu
xdotool key F11
fills_screen() {
  [ "$(xdotool getwindowgeometry "$window" | grep Geometry | tr -d ' ')" = "Geometry:1280x1024" ]
}
poll 50 fills_screen || fail "F11 did not grow the window to the screen: $(xdotool getwindowgeometry "$window")"
sleep 1
full_shot full-menu
# 800 x 600 scaled by 1.6 is 1280 x 960, between two black bars of 32 rows.
[ "$(brightest full-menu 1280 32 0 0)" = 0 ] || fail "the top bar is not black"
[ "$(brightest full-menu 1280 32 0 992)" = 0 ] || fail "the bottom bar is not black"
convert "$work/window-menu.png" -resize 1280x960! "$work/window-scaled.png"
convert "$work/full-menu.png" -crop 1280x960+0+32 +repage "$work/full-picture.png"
centre_error=$(rmse "$work/window-scaled.png" "$work/full-picture.png")
above 0.03 "$centre_error" || fail "the full-screen picture is not the window's picture scaled (RMSE $centre_error)"
say "full screen against the window scaled: RMSE $centre_error"
# New's middle (540, 95) in the window is (864, 184) on the full screen.
xdotool mousemove 864 184 click 1
full_play() { full_shot full-play && [ "$(brightest full-play 160 160 1040 432)" != 0 ]; }
poll 100 full_play || fail "a click on the scaled New did not start a play-through"
xdotool key F11
back_to_window() {
  [ "$(xdotool getwindowgeometry "$window" | grep Geometry | tr -d ' ')" = "Geometry:800x600" ]
}
poll 50 back_to_window || fail "a second F11 did not give back the 800 x 600 window"

say "Q quits from the menu"
xdotool mousemove "${inside[@]}" keydown Escape
sleep 0.2
xdotool keyup Escape
poll 50 menu_shown || fail "Esc did not bring back the menu"
xdotool key q
stop_game
[ "$status" = 0 ] || fail "Q in the menu: status '$status', expected 0"

say "no clipped sample in all that was mixed"
clipped=$(od -An -v -td2 -w2 "$audio" | awk '$1 == 32767 || $1 == -32768 { n++ } END { print n + 0 }')
[ "$clipped" = 0 ] || fail "$clipped clipped samples in the mixed sound"
say "$clipped clipped samples in $(($(stat -c %s "$audio") / 2))"

finish comforts
