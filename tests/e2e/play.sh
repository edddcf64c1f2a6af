#!/usr/bin/env bash
# A play-through as a player meets it, made repeatable: the real binary plays the recorded demos
# (tests/data/demos) tick for tick and writes screenshots at fixed ticks, and only once they are
# written are they compared with the level's own pictures. The sound the game mixed is written
# to a file and listened to. Esc back to the menu and Exit are live key and click.
# Usage: play.sh <path-to-velmor> <build-dir>   (VELMOR_E2E_SHOTS=<dir> keeps the screenshots)
set -euo pipefail
# The screenshots are copied out before the work folder goes.
on_cleanup() {
  if [ -n "${VELMOR_E2E_SHOTS:-}" ]; then cp "$work"/*.png "$VELMOR_E2E_SHOTS"/ 2>/dev/null || true; fi
}
source "$(dirname "$0")/lib/common.bash"
demos=$(realpath "$(dirname "$0")/../data/demos")

for f in pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav; do
  [ -f "$build/$f" ] || { echo "FAIL: $build/$f is missing: build the assets first" >&2; exit 1; }
done

end_tick() { awk '$1 == "end" { print $2 }' "$1"; }  # the demo's length in ticks
fire_end=$(end_tick "$demos/fire.vdemo")
win_end=$(end_tick "$demos/win.vdemo")
# The fire demo: Right held from tick 153 to 270, then the hero stands until the fire takes him.
first_tick=1
walked_tick=270
after_tick=$((fire_end + 150))
fire_shots() {  # fire_shots <prefix>: the screenshot options of a fire-demo run
  echo "--screenshot $first_tick:$1-start.png --screenshot $walked_tick:$1-walked.png" \
       "--screenshot end:$1-end.png --screenshot $after_tick:$1-after.png"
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
exists() { [ -f "$1" ]; }

# end_screen <shot> <tint r|g> <message>: the whole screen tinted in one channel, the message
# and "press Esc" drawn untinted over it.
end_screen() {
  local shot=$1 tint=$2 message=$3 r g b
  read -r r g b <<<"$(channel_means "$shot" 800 260 0 0)"
  if [ "$tint" = r ]; then
    [ "$g" = 0 ] && [ "$b" = 0 ] || fail "$message: the upper screen is not tinted red only (mean r g b $r $g $b)"
    above "$r" 0.1 || fail "$message: the end screen is black, not tinted red (mean red $r)"
  else
    [ "$r" = 0 ] && [ "$b" = 0 ] || fail "$message: the upper screen is not tinted green only (mean r g b $r $g $b)"
    above "$g" 0.1 || fail "$message: the end screen is black, not tinted green (mean green $g)"
  fi
  # The message at window y 266..289, "press Esc" at 296..319, both from x 325, untinted.
  above "$(ink "$shot" 144 24 325 266)" 0.05 || fail "no $message over the tint"
  above "$(ink "$shot" 144 24 325 296)" 0.05 || fail "no press Esc under $message"
  above 0.001 "$(ink "$shot" 144 24 325 236)" || fail "white ink above $message"
  read -r r g b <<<"$(channel_means "$shot" 800 200 0 340)"
  if [ "$tint" = r ]; then
    [ "$g" = 0 ] && [ "$b" = 0 ] || fail "$message: the lower screen is not tinted red (mean r g b $r $g $b)"
  else
    [ "$r" = 0 ] && [ "$b" = 0 ] || fail "$message: the lower screen is not tinted green (mean r g b $r $g $b)"
  fi
}

# --- The menu as it first looks, and Exit from it -------------------------------------------
say "menu"
if start "$build"; then
  xdotool mousemove "${away[@]}"
  poll 600 menu_drawn menu || fail "the menu was not drawn within a minute"
  expect_exit_click "Exit from the first menu"
fi

# --- The fire demo, with sound --------------------------------------------------------------
say "fire demo ($fire_end ticks), screenshots at ticks $first_tick, $walked_tick, end, $after_tick"
audio="$work/audio.raw"
# shellcheck disable=SC2046
start "$build" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" SDL_DISKAUDIODELAY=20 -- \
  --play-demo "$demos/fire.vdemo" $(fire_shots "$work/a") || finish play
xdotool mousemove "${away[@]}"
# Far more than the demo needs at 100 ticks a second, for a slow or loaded machine.
poll 3000 exists "$work/a-after.png" || fail "the screenshot of tick $after_tick never came"
grep -v -e '^WARNING: You are using the SDL disk writer' -e '^ Writing to file' "$work/stderr" >"$work/errors" || true
[ -s "$work/errors" ] && fail "unexpected stderr: $(cat "$work/errors")"
grep -qx "end of demo: tick $fire_end, hero dead, health 0, at (851, 1776)" "$work/stdout" ||
  fail "the fire demo did not end as recorded: $(cat "$work/stdout")"

# The fire loop stops once the game is over: what the mixer writes from here on is silence.
# The screenshot came 150 ticks (at least 1.5 s) after the end.
size=$(stat -c %s "$audio")
grown() { [ "$(stat -c %s "$audio")" -ge $((size + 65536)) ]; }
if poll 600 grown; then
  dd if="$audio" of="$work/after-end.raw" iflag=skip_bytes,count_bytes skip="$size" count=65536 \
     bs=65536 status=none
  tail_bytes=$(tr -d '\000' <"$work/after-end.raw" | wc -c)
  [ "$tail_bytes" = 0 ] || fail "sound goes on after the game is over ($tail_bytes non-zero bytes)"
else
  fail "the audio file stopped growing after the end"
fi
loud=$(head -c "$size" "$audio" | tr -d '\000' | wc -c)
above "$loud" 100000 || fail "the play-through was silent: $loud non-zero bytes in the mixed sound"
say "$loud non-zero bytes of $size mixed during play"

say "Esc"
# Held until the menu shows, however long a busy machine takes to see it.
xdotool keydown Escape
menu_back() {
  import -window root "$work/menu-again.png"
  menu_match=$(rmse "$work/menu.png" "$work/menu-again.png")
  above 0.002 "$menu_match"
}
menu_match=
poll 300 menu_back || fail "Esc did not bring back the menu as it first looked (difference $menu_match)"
xdotool keyup Escape
kill -0 "$pid" 2>/dev/null || fail "the game ended on Esc"
say "Exit"
expect_exit_click "Exit after the demo"

# --- What the fire demo showed, looked at now that it is over -------------------------------
say "first frame"
read -r cam error <<<"$(camera_x a-start)"
[ "$cam" = -80 ] || fail "the first play frame shows the level at camera x $cam, expected -80 (hero at 500)"
above 0.002 "$error" || fail "the first play frame does not show the level's picture (error $error)"
# The hero's body corner is at screen (420, 328): his picture covers window x 403..498, y 109..299.
hero=$(differs a-start -80 425 140 50 120)
above "$hero" 0.05 || fail "no hero over the level at screen x 420 (difference $hero)"
beside=$(differs a-start -80 560 140 50 120)
above 0.002 "$beside" || fail "the level right of the hero is not drawn as its picture (difference $beside)"
read -r r g b <<<"$(channel_means a-start 800 500 0 0)"
above "$g" 0.05 || fail "the first play frame looks tinted (mean r g b $r $g $b)"

say "walked right"
read -r cam_walked error <<<"$(camera_x a-walked)"
above 0.002 "$error" || fail "after the walk the screen does not show the level (error $error)"
[ "$cam_walked" -lt -200 ] || fail "the view did not follow the hero right: camera x $cam_walked"
hero=$(differs a-walked "$cam_walked" 425 140 50 120)
above "$hero" 0.05 || fail "the hero is not kept at screen x 420 while the view follows (difference $hero)"
say "camera x went from -80 to $cam_walked"

say "GAME OVER"
end_screen a-end r "GAME OVER"
end_screen a-after r "GAME OVER"

# --- The same demo again: the same pictures, byte for byte ----------------------------------
say "fire demo again"
# shellcheck disable=SC2046
if start "$build" -- --play-demo "$demos/fire.vdemo" $(fire_shots "$work/b"); then
  poll 3000 exists "$work/b-after.png" || fail "the second run's screenshot of tick $after_tick never came"
  kill "$pid"
  wait "$pid" || true
  pid=
  for s in start walked end after; do
    cmp -s "$work/a-$s.png" "$work/b-$s.png" || fail "two runs of the fire demo differ in the $s screenshot"
  done
fi

# --- The winning demo, timed ------------------------------------------------------------------
say "winning demo ($win_end ticks), timed"
if start "$build" -- --timedemo "$demos/win.vdemo" --screenshot "end:$work/welldone.png"; then
  stop_game 12000
  [ "$status" = 0 ] || fail "the timed demo ended with status '$status', expected 0"
  say "$(cat "$work/stdout")"
  line="timedemo: $win_end ticks, $win_end frames, [0-9.]+ s, [0-9.]+ ticks/s, frame p50 [0-9.]+ ms, p99 [0-9.]+ ms, max [0-9.]+ ms; end of demo: tick $win_end, hero won, health 50, at \(100, 26\)"
  [ "$(wc -l <"$work/stdout")" = 1 ] && grep -Eqx "$line" "$work/stdout" ||
    fail "the timed winning demo printed '$(cat "$work/stdout")'"
  if exists "$work/welldone.png"; then
    end_screen welldone g "WELL DONE"
  else
    fail "no screenshot of the winning demo's end"
  fi
fi

finish play
