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

wait_for() {  # wait_for <command...>: runs it until it succeeds; fails after 60 s
  local deadline=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The sound the mixer writes, judged by amount of sound rather than by wall-clock time: the disk
# driver writes buffers of 1024 stereo 16-bit frames (4096 bytes), however busy the machine is.
audio="$work/audio.raw"
audio_size() { stat -c %s "$audio"; }
audio_reached() { [ "$(audio_size)" -ge "$1" ]; }
loud_between() {  # loud_between <from> <to>: non-zero bytes in that stretch of the file
  # dd stops at <to> by itself; a reader cut short by head could die of SIGPIPE as the file grows.
  dd if="$audio" iflag=skip_bytes,count_bytes skip="$1" count="$(($2 - $1))" status=none | tr -d '\000' | wc -c
}
# next_stretch: sets stretch_loud to the non-zero bytes in the next 8 buffers (0.37 s of sound)
# that are mixed after 4 more, so the buffers mixed before the act just checked are left out.
next_stretch() {
  local from
  from=$(($(audio_size) + 4 * 4096))
  stretch_loud=
  wait_for audio_reached "$((from + 8 * 4096))" || { fail "the mixer stopped writing sound"; return; }
  stretch_loud=$(loud_between "$from" "$((from + 8 * 4096))")
}

# "PAUSED" at scale 2: glyphs from x 334 to 466, window rows 48 to 80.
banner() { above "$(ink "$1" 132 32 334 48)" 0.05; }
no_banner() { above 0.001 "$(ink "$1" 132 32 334 48)"; }
# A frame without the banner is drawn only by a tick, so it shows the game running again.
shows_paused() { shot now && banner now; }
shows_running() {  # only the banner's part of the screen: the game runs while this looks
  import -window root -crop 132x32+334+48 +repage "$work/banner.png"
  above 0.001 "$(convert "$work/banner.png" -fx 'r>0.7 && g>0.7 && b>0.7 ? 1 : 0' -format '%[fx:mean]' info:)"
}
# The menu's black strip right of its background; a play frame shows the level there.
play_shown() { shot now && [ "$(brightest now 100 100 650 250)" != 0 ]; }
# The menu: that strip black, and its background as it first looked (the buttons left out).
menu_shown() {
  shot now && [ "$(brightest now 100 100 650 250)" = 0 ] || return 1
  convert "$work/now.png" -crop 400x400+0+150 +repage "$work/now-left.png"
  above 0.01 "$(rmse "$work/menu-left.png" "$work/now-left.png")"
}
# New's picture as in the first menu frame (unlit), or not.
new_region() { convert "$work/$1.png" -crop 256x64+412+63 +repage "$work/$1-new.png"; }
new_as_first() { shot now && new_region now && [ "$(differing_pixels "$work/menu-new.png" "$work/now-new.png")" = 0 ]; }
new_lit() { shot now && new_region now && [ "$(differing_pixels "$work/menu-new.png" "$work/now-new.png")" != 0 ]; }
alive() { kill -0 "$pid" 2>/dev/null; }
# walked_to <x>: the hero has walked until the camera is at x or further right in the level.
walked_to() { shot now && [ "$(camera_x now)" -le "$1" ]; }

# Every wait polls for what the game must show, for up to a minute: a busy machine only makes it
# slower. The game runs (the fire spreading towards the hero) only while a check needs it.
pause_game() {  # pause_game <what failed>: P, and the banner shows
  xdotool key p
  wait_for shows_paused || fail "$1"
}
resume_game() {  # resume_game <what failed>: P, and a tick has drawn a frame without the banner
  xdotool key p
  wait_for shows_running || fail "$1"
}
# walk_on <x>: from a pause, with Right held, lets the game run in spells until the camera is at x
# or further right; the camera is found between spells, paused, so the hero walks little further
# than he must while the fire spreads. Each spell is sized by how far the last one took him.
walk_on() {
  local deadline=$((SECONDS + 240)) at spell=0.2 was
  at=$(camera_x now)
  while [ "$at" -gt "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    resume_game "P did not resume (the banner stayed, or no tick drew a frame)"
    sleep "$spell"
    pause_game "P did not pause"
    was=$at
    at=$(camera_x now)
    spell=$(awk -v t="$spell" -v moved="$((was - at))" -v left="$((at - $1))" \
      'BEGIN { n = moved > 0 ? 0.8 * t * left / moved : 2 * t; if (n > 2) n = 2; if (n < 0.2) n = 0.2; print n }')
  done
}
# run_paused <shot>: from a pause, lets the game run with no key held for a few ticks, pauses
# it again and keeps the paused frame.
run_paused() {
  resume_game "P did not resume (the banner stayed, or no tick drew a frame)"
  sleep 0.2
  pause_game "P did not pause"
  cp "$work/now.png" "$work/$1.png"
}
# stood_then_walks <prefix> <where Right was released>: from a pause, two short runs with no key
# held must leave the camera where it was; then, with Right held, the hero must walk on, or the
# still check proved nothing. Keeps <prefix>-1, -2 and -walked, and sets cam_1, cam_2 and cam_3.
stood_then_walks() {
  run_paused "$1-1"
  run_paused "$1-2"
  cam_1=$(camera_x "$1-1")
  cam_2=$(camera_x "$1-2")
  [ "$cam_1" = "$cam_2" ] || fail "the hero walked on after Right was released $2 (camera x $cam_1 -> $cam_2)"
  xdotool keydown Right
  walk_on "$((cam_2 - 1))" || fail "the hero could not walk on after Right was released $2"
  xdotool keyup Right
  cp "$work/now.png" "$work/$1-walked.png"
  cam_3=$(camera_x "$1-walked")
}
# to_menu <what failed>: Esc held until the menu shows. A press and release read in one step
# would never be seen held.
to_menu() {
  xdotool keydown Escape
  wait_for menu_shown || fail "$1"
  xdotool keyup Escape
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
# The window shows black until the game draws its first frame, and black passes the strip's test:
# the background must be there too, or every later look at the menu is compared with nothing.
first_menu() {
  shot menu && [ "$(brightest menu 100 100 650 250)" = 0 ] &&
    above "$(convert "$work/menu.png" -crop 300x300+100+250 +repage -format '%[fx:mean]' info:)" 0.02
}
wait_for first_menu || fail "the menu did not show"
convert "$work/menu.png" -crop 400x400+0+150 +repage "$work/menu-left.png"
new_region menu
# Right Shift is freeglut's special code 113, the entry of "q"; Num Lock 109 is "m".
xdotool key Shift_R key Shift_L key Control_L key Control_R key Alt_L key Num_Lock key Num_Lock
# New lights up only once the game has read the events before the pointer's move.
xdotool mousemove "${on_new[@]}"
wait_for new_lit || fail "New did not light up under the pointer"
alive || fail "a modifier key alone ended the game from the menu"
menu_shown || fail "a modifier key alone left the menu"
xdotool mousemove "${inside[@]}"
wait_for new_as_first || fail "New stayed lit after the pointer left it"
xdotool key Return
wait_for play_shown || fail "Enter in the menu did not start a play-through"
cp "$work/now.png" "$work/play-start.png"

# The fire starts at the left of the top floor and follows the hero: he walks right at once, well
# ahead of it, and the checks that need the game running come in a play-through of their own.
say "a key released with the pointer off the window"
xdotool keydown Right
wait_for walked_to -81 || fail "holding Right did not walk the hero"
cp "$work/now.png" "$work/walking.png"
cam_walking=$(camera_x walking)
pause_game "P did not pause"
walk_on -600 || fail "the hero did not walk on with Right held across pauses"
resume_game "P did not resume (the banner stayed, or no tick drew a frame)"
xdotool mousemove "${outside[@]}"
wait_for shows_paused || fail "the game did not pause when the pointer left the window"
xdotool keyup Right  # with the pointer off the window: the game never hears it
xdotool mousemove "${inside[@]}"

say "paused when the pointer left"
shot paused-1
next_stretch
paused_loud=$stretch_loud
shot paused-2
[ "$(differing_pixels "$work/paused-1.png" "$work/paused-2.png")" = 0 ] ||
  fail "the paused frame changed while 12 buffers of sound were mixed"
[ "$paused_loud" = 0 ] || fail "sound was mixed while paused ($paused_loud loud bytes in 8 buffers)"
banner paused-1 || fail "no PAUSED over the paused frame"

say "P resumes; the hero stands"
stood_then_walks resumed "off the window"
[ "$(differing_pixels "$work/paused-2.png" "$work/resumed-1.png")" != 0 ] || fail "P did not resume"
say "camera x: walking $cam_walking, after the release $cam_1 and $cam_2, walking again $cam_3"

say "P pauses, Esc leaves the pause for the menu"
sleep 1  # a pause that does not hold would show a change by now
shot p-paused-2
[ "$(differing_pixels "$work/resumed-walked.png" "$work/p-paused-2.png")" = 0 ] || fail "P did not pause"
to_menu "Esc during the pause did not bring back the menu"

say "play: modifier keys alone neither pause nor mute"
xdotool key Return
wait_for play_shown || fail "Enter in the menu did not start the second play-through"
xdotool key Shift_L key Shift_R key Control_L key Control_R key Alt_L key Alt_R key Num_Lock key Num_Lock
# Right comes after the modifier keys: once the hero walks, they have been read.
xdotool keydown Right
wait_for walked_to -81 || fail "after the modifier keys the hero did not walk, as if paused"
cp "$work/now.png" "$work/modifiers-1.png"
next_stretch
loud=$stretch_loud
shot modifiers-2
xdotool keyup Right
[ "$(differing_pixels "$work/modifiers-1.png" "$work/modifiers-2.png")" != 0 ] ||
  fail "after the modifier keys the play frame stood still, as if paused"
above "$loud" 1000 || fail "after the modifier keys the game was silent ($loud loud bytes in 8 buffers)"
to_menu "Esc did not bring back the menu"

say "mute"
# A play-through of its own: the hero walks far ahead of the fire, then stands while the sound is
# measured.
xdotool key Return
wait_for play_shown || fail "Enter in the menu did not start the play-through for mute"
xdotool keydown Right
pause_game "P did not pause"
walk_on -1000 || fail "holding Right did not walk the hero in the play-through for mute"
xdotool keyup Right
resume_game "P did not resume (the banner stayed, or no tick drew a frame)"
# M, then P: the pause showing says that M has been read too. The sound is measured running.
xdotool key m key p
wait_for shows_paused || fail "P did not pause"
resume_game "P did not resume (the banner stayed, or no tick drew a frame)"
next_stretch
muted=$stretch_loud
xdotool key m key p
wait_for shows_paused || fail "P did not pause"
resume_game "P did not resume (the banner stayed, or no tick drew a frame)"
next_stretch
unmuted=$stretch_loud
pause_game "P did not pause"
cp "$work/now.png" "$work/unmuted.png"
[ "$muted" = 0 ] || fail "M did not silence the game: $muted loud bytes in 8 buffers"
above "$unmuted" 1000 || fail "a second M did not bring the sound back ($unmuted loud bytes in 8 buffers)"
say "loud bytes in 8 buffers: muted $muted, unmuted again $unmuted"
to_menu "Esc did not bring back the menu"

say "a key released while another window has the keyboard"
# A desktop's window switch: another window takes the input focus while the pointer stays.
cc -o "$work/take_focus" -x c - -lX11 <<'EOF2'
/* Maps a small window off the game's, gives it the input focus and prints its id; waits to be
   killed. */
#include <X11/Xlib.h>
#include <stdio.h>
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
    printf("%lu\n", (unsigned long)w);
    fflush(stdout);
    for (;;) pause();
}
EOF2
xdotool key Return
wait_for play_shown || fail "Enter did not start the fourth play-through"
xdotool keydown Right
pause_game "P did not pause"
walk_on -600 || fail "holding Right did not walk the hero in the fourth play-through"
resume_game "P did not resume (the banner stayed, or no tick drew a frame)"
"$work/take_focus" >"$work/focus-window" &
focus_pid=$!
wait_for shows_paused || fail "the game did not pause when another window took the keyboard"
cp "$work/now.png" "$work/focus-paused.png"
focus_taken() { [ -s "$work/focus-window" ]; }
wait_for focus_taken || fail "the other window did not take the keyboard"
xdotool keyup Right  # heard by the other window alone
kill "$focus_pid"
wait "$focus_pid" 2>/dev/null || true
# Its window goes with it, and the focus back to the pointer's window.
focus_back() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" != "$(cat "$work/focus-window")" ]; }
wait_for focus_back || fail "the focus did not come back from the other window"
stood_then_walks focus "in another window"
say "camera x: after the release elsewhere $cam_1 and $cam_2, walking again $cam_3"
to_menu "Esc did not bring back the menu"

say "Esc with the pointer still on New"
xdotool mousemove "${on_new[@]}" click 1
wait_for play_shown || fail "a click on New did not start a play-through"
xdotool keydown Escape
wait_for menu_shown || fail "the menu did not show while Esc was held"
sleep 2  # held on: a play-through started under the pointer would show by now
play_shown && fail "Esc held with the pointer resting on New started a new play-through"
xdotool keyup Escape
sleep 1.5
play_shown && fail "Esc with the pointer resting on New started a new play-through"
cp "$work/now.png" "$work/menu-after-esc.png"

say "full screen"
xdotool mousemove "${inside[@]}"
wait_for new_as_first || fail "New stayed lit after the pointer left it"
cp "$work/now.png" "$work/window-menu.png"
convert "$work/window-menu.png" -resize 1280x960! "$work/window-scaled.png"
xdotool key F11
fills_screen() {
  [ "$(xdotool getwindowgeometry "$window" | grep Geometry | tr -d ' ')" = "Geometry:1280x1024" ]
}
wait_for fills_screen || fail "F11 did not grow the window to the screen: $(xdotool getwindowgeometry "$window")"
# 800 x 600 scaled by 1.6 is 1280 x 960, between two black bars of 32 rows.
top_bar= bottom_bar= centre_error=
full_menu_drawn() {
  full_shot full-menu
  top_bar=$(brightest full-menu 1280 32 0 0)
  bottom_bar=$(brightest full-menu 1280 32 0 992)
  convert "$work/full-menu.png" -crop 1280x960+0+32 +repage "$work/full-picture.png"
  centre_error=$(rmse "$work/window-scaled.png" "$work/full-picture.png")
  [ "$top_bar" = 0 ] && [ "$bottom_bar" = 0 ] && above 0.03 "$centre_error"
}
if ! wait_for full_menu_drawn; then
  [ "$top_bar" = 0 ] || fail "the top bar is not black"
  [ "$bottom_bar" = 0 ] || fail "the bottom bar is not black"
  above 0.03 "$centre_error" || fail "the full-screen picture is not the window's picture scaled (RMSE $centre_error)"
fi
say "full screen against the window scaled: RMSE $centre_error"
# New's middle (540, 95) in the window is (864, 184) on the full screen.
xdotool mousemove 864 184 click 1
full_play() { full_shot full-play && [ "$(brightest full-play 160 160 1040 432)" != 0 ]; }
wait_for full_play || fail "a click on the scaled New did not start a play-through"
xdotool key F11
back_to_window() {
  [ "$(xdotool getwindowgeometry "$window" | grep Geometry | tr -d ' ')" = "Geometry:800x600" ]
}
wait_for back_to_window || fail "a second F11 did not give back the 800 x 600 window"

say "Q quits from the menu"
xdotool mousemove "${inside[@]}"
to_menu "Esc did not bring back the menu"
xdotool key q
stop_game
[ "$status" = 0 ] || fail "Q in the menu: status '$status', expected 0"

say "no clipped sample in all that was mixed"
clipped=$(od -An -v -td2 -w2 "$audio" | awk '$1 == 32767 || $1 == -32768 { n++ } END { print n + 0 }')
[ "$clipped" = 0 ] || fail "$clipped clipped samples in the mixed sound"
say "$clipped clipped samples in $(($(stat -c %s "$audio") / 2))"

finish comforts
