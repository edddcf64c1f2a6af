#!/usr/bin/env bash
# The title menu as a player meets it: the real binary on its own X display, pointed at and
# clicked with xdotool, looked at through screenshots.
# Usage: menu.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"

point_and_shoot() {  # point_and_shoot <shot> <x> <y>: moves the pointer there, grabs the window
  xdotool mousemove "$2" "$3"
  shot "$1"
}

pixel() {  # pixel <shot> <x> <y> -> "r g b", y from the top
  convert "$work/$1.png" -crop "1x1+$2+$3" +repage -depth 8 \
    -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:
}

expect_pixel() {  # expect_pixel <what> <shot> <x> <y> <r> <g> <b>: each channel within 4
  # A busy machine may show the frame late: look again for up to a minute before calling it wrong.
  local got want=("$5" "$6" "$7") deadline=$((SECONDS + 60))
  while :; do
    read -r -a got <<<"$(pixel "$2" "$3" "$4")"
    local ok=1
    for i in 0 1 2; do
      local d=$((got[i] - want[i]))
      [ "${d#-}" -le 4 ] || ok=0
    done
    [ "$ok" = 1 ] && return
    [ "$SECONDS" -lt "$deadline" ] || break
    shot "$2"
  done
  fail "$1: pixel ($3,$4) of $2 is ${got[*]}, expected ${want[*]}"
}

# --- 1. Pictures of known colours: exact positions and the glow arithmetic --------------------
say "menu with plain pictures"
plain="$work/plain"
mkdir -p "$plain/pic/GUI" "$plain/pic/back"
convert -size 512x512 xc:'rgb(50,70,90)' -quality 100 "$plain/pic/back/menuback.jpg"
convert -size 256x64 xc:'rgb(100,60,30)' -quality 100 "$plain/pic/GUI/btnnew.jpg"
convert -size 256x64 xc:'rgb(40,100,60)' -quality 100 "$plain/pic/GUI/btnexit.jpg"
convert -size 256x64 xc:white -quality 100 "$plain/pic/GUI/btnglow.jpg"  # white doubles

if start "$plain"; then
  geometry=$(xdotool getwindowgeometry "$window" | grep Geometry | tr -d ' ')
  [ "$geometry" = "Geometry:800x600" ] || fail "window is '$geometry', expected 800x600"

  point_and_shoot plain-away "${away[@]}"
  expect_pixel "background" plain-away 300 300 50 70 90
  # Drawn, so its pictures have been read.
  [ -s "$work/stderr" ] && fail "unexpected stderr: $(cat "$work/stderr")"
  expect_pixel "background near its corner" plain-away 2 597 50 70 90
  expect_pixel "background near its far corner" plain-away 597 2 50 70 90
  expect_pixel "black strip right of the background" plain-away 700 300 0 0 0
  expect_pixel "black strip, top right" plain-away 799 0 0 0 0
  expect_pixel "New, unlit" plain-away 540 95 100 60 30
  expect_pixel "New's picture reaches into the strip" plain-away 667 63 100 60 30
  expect_pixel "right of New's picture" plain-away 668 63 0 0 0
  expect_pixel "above New's picture" plain-away 650 62 0 0 0
  expect_pixel "Exit, unlit" plain-away 650 205 40 100 60
  expect_pixel "Exit's lower left corner" plain-away 522 236 40 100 60
  expect_pixel "left of Exit's picture" plain-away 521 236 50 70 90

  point_and_shoot plain-new "${on_new[@]}"
  expect_pixel "New lit: 2 x white glow x button" plain-new 540 95 200 120 60
  expect_pixel "New lit at its picture's corner" plain-new 412 126 200 120 60
  expect_pixel "Exit stays unlit" plain-new 650 205 40 100 60

  point_and_shoot plain-exit "${on_exit[@]}"
  expect_pixel "Exit lit" plain-exit 650 205 80 200 120
  expect_pixel "New unlit again" plain-exit 540 95 100 60 30

  # Pressed outside, released on New: a click that starts a play-through (the menu leaves).
  xdotool mousemove "${away[@]}" mousedown 1 mousemove "${on_new[@]}" mouseup 1
  poll 100 grep -q '^Unable to load JPG File!: pic/back/level1/00.jpg$' "$work/stderr" ||
    fail "a release on New did not start a play-through (it loads pic/back/level1/)"
  menu_gone() { shot plain-play && [ "$(pixel plain-play 300 300)" != "$(pixel plain-away 300 300)" ]; }
  poll 600 menu_gone || fail "a release on New left the menu on screen"
  game_running || fail "the game ended after New"
  kill_game
fi

# --- 2. Exit ends the program with status 0 ------------------------------------------------
say "Exit"
if start "$plain"; then
  poll 600 menu_drawn exit-menu || fail "no menu drawn within a minute"
  xdotool mousemove "${on_exit[@]}"  # hovering alone does nothing
  sleep 0.5
  game_running || fail "the game ended while the pointer only rested on Exit"
  xdotool click 2  # the middle button never clicks
  sleep 0.5
  game_running || fail "a middle click on Exit ended the game"
  expect_exit_click "Exit"
fi

# --- 3. Closing the window ends the program with status 0 ------------------------------------
say "closing the window"
if start "$plain"; then
  "$(helper close_window)" "$window"
  stop_game
  [ "$status" = 0 ] || fail "closing the window: status '$status', expected 0"
fi

# --- 4. No data anywhere: where it looked, four failure lines, and the menu still works -------
# A copy of the binary away from the build folder, so that nothing beside it holds pic/ either.
say "empty folder"
empty="$work/empty"
lonely="$work/lonely"
mkdir -p "$empty" "$lonely"
cp "$velmor" "$lonely/velmor"
installed_data=$("$lonely/velmor" --help | sed -n '/^Data:/{n;p;q}' | sed 's/^ *//')
build_velmor=$velmor
velmor="$lonely/velmor"
if [ -f "$installed_data/pic/GUI/btnnew.jpg" ]; then
  say "skipped: the game is installed in $installed_data, so every folder finds data"
elif start "$empty"; then
  five_lines() { [ "$(wc -l <"$work/stderr")" -ge 5 ]; }
  poll 600 five_lines || true  # the diff below says what came
  sleep 0.5  # nothing more may follow
  expected="$work/expected-stderr"
  grep -qF "velmor: no pic/GUI/btnnew.jpg in $empty, " <(head -1 "$work/stderr") ||
    fail "the first line does not say where the game looked: $(head -1 "$work/stderr")"
  grep -qF ", $lonely; start velmor from the folder that holds pic/ and sfx/" <(head -1 "$work/stderr") ||
    fail "the first line does not name the binary's folder and how to start: $(head -1 "$work/stderr")"
  printf 'Unable to load JPG File!: %s\n' pic/GUI/btnnew.jpg pic/GUI/btnexit.jpg pic/GUI/btnglow.jpg \
    pic/back/menuback.jpg >"$expected"
  diff -u "$expected" <(tail -n +2 "$work/stderr") >&2 || fail "stderr in an empty folder differs (above)"
  point_and_shoot empty "${on_new[@]}"
  game_running || fail "the game did not keep running without pictures"
  expect_exit_click "Exit without pictures"
fi
velmor=$build_velmor

# --- 5. No audio device: the game runs silently ----------------------------------------------
say "no audio device"
if start "$plain" SDL_AUDIODRIVER=no-such-driver; then
  point_and_shoot noaudio "${on_new[@]}"
  expect_pixel "New lit without audio" noaudio 540 95 200 120 60
  expect_exit_click "Exit without audio"
fi

# --- 6. The generated pictures, once the build has made them --------------------------------
if [ -f "$build/pic/GUI/btnnew.jpg" ] && [ -f "$build/pic/GUI/btnglow.jpg" ] && [ -f "$build/pic/back/menuback.jpg" ]; then
  say "menu with the generated pictures"
  if start "$build"; then
    xdotool mousemove "${away[@]}"
    background_drawn() { shot real-away && above "$(mean_of real-away 600 600 0 0)" 0.04; }
    poll 600 background_drawn || fail "the generated background is not drawn"
    [ -s "$work/stderr" ] && fail "the generated menu pictures were not all read: $(cat "$work/stderr")"
    expect_pixel "strip right of the background" real-away 700 300 0 0 0
    xdotool mousemove "${on_new[@]}"
    # A busy machine may show the lit frame late: look again for up to a minute.
    poll 600 new_lit real-away real-new ||
      fail "New did not light up under the pointer (mean $(mean_of real-away 256 64 412 63) -> $(mean_of real-new 256 64 412 63))"
    [ "$(mean_of real-new 240 50 530 180)" = "$(mean_of real-away 240 50 530 180)" ] ||
      fail "Exit changed while the pointer was on New"
    expect_exit_click "Exit with the generated pictures"
  fi
else
  say "no generated pictures in $build/pic yet: only the plain ones were used"
fi

finish menu
