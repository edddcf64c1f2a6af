#!/usr/bin/env bash
# A play-through as a player meets it, made repeatable: the real binary plays the recorded demos
# (tests/data/demos) tick for tick and writes screenshots at fixed ticks, and only once they are
# written are they compared with the level's own pictures. The sound the game mixed is written
# to a file and listened to. Esc back to the menu and Exit are live key and click.
# Usage: play.sh <path-to-velmor> <build-dir>   (VELMOR_E2E_SHOTS=<dir> keeps the screenshots)
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
demos=$(realpath "$(dirname "$0")/../data/demos")
require_built pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav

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

# differs <shot> <camera x> <x> <y> <w> <h>: the RMSE (0..1) between that screen region and the
# level behind it (the top floor); well above 0 where something is drawn over the background.
differs() {
  make_level_top
  convert "$work/$1.png" -crop "$5x$6+$3+$4" +repage "$work/region.png"
  convert "$level_top" -crop "$5x$6+$(($3 - $2))+$4" +repage "$work/behind.png"
  rmse "$work/region.png" "$work/behind.png"
}

channel_means() {  # channel_means <shot> <w> <h> <x> <y> -> "r g b" means 0..1
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}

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
# shellcheck disable=SC2046
start "$build" "${disk_audio[@]}" -- \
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
size=$(audio_size)
if poll 600 audio_reached $((size + 65536)); then
  tail_bytes=$(loud_between "$size" $((size + 65536)))
  [ "$tail_bytes" = 0 ] || fail "sound goes on after the game is over ($tail_bytes non-zero bytes)"
else
  fail "the audio file stopped growing after the end"
fi
loud=$(loud_between 0 "$size")
above "$loud" 100000 || fail "the play-through was silent: $loud non-zero bytes in the mixed sound"
say "$loud non-zero bytes of $size mixed during play"

say "Esc"
# Held until the menu shows, however long a busy machine takes to see it.
xdotool keydown Escape
poll 300 menu_again menu menu-again ||
  fail "Esc did not bring back the menu as it first looked (RMSE $(rmse "$work/menu.png" "$work/menu-again.png"))"
xdotool keyup Escape
game_running || fail "the game ended on Esc"
say "Exit"
expect_exit_click "Exit after the demo"

# --- What the fire demo showed, looked at now that it is over -------------------------------
say "first frame"
read -r cam error <<<"$(camera_fit a-start)"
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
read -r cam_walked error <<<"$(camera_fit a-walked)"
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
  kill_game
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
