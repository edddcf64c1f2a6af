#!/usr/bin/env bash
# Demos through the real binary: broken demo files are refused before anything opens, and a
# play-through recorded from live keys plays back to the same end, the same hero and the same
# last picture. The live run may take any time: only what must agree is compared.
# Usage: demos.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
demos=$(realpath "$(dirname "$0")/../data/demos")

# --- Broken demos: status 2 and one line that names the file, with no display at all ---------
say "broken demos"
bad="$work/bad"
mkdir -p "$bad"
good="$demos/fire.vdemo"
head -c 40 "$good" >"$bad/truncated.vdemo"
sed '$d' "$good" >"$bad/no-end.vdemo"
sed 's/^game .*/game 0.9.0/' "$good" >"$bad/old-version.vdemo"
sed 's/^velmor-demo 1$/velmor-demo 7/' "$good" >"$bad/other-format.vdemo"
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe' >"$bad/garbage.vdemo"
sed 's/ 102$/ 27/' "$good" >"$bad/escape-key.vdemo"
sed 's/ 102$/ 1000000/' "$good" >"$bad/key-out-of-range.vdemo"
sed 's/^seed .*/seed 99999999999/' "$good" >"$bad/seed-too-large.vdemo"
sed 's/^seed .*/seed minus one/' "$good" >"$bad/seed-nonsense.vdemo"
sed 's/^end .*/end 10/' "$good" >"$bad/ends-too-soon.vdemo"
sed 's/^153 /-153 /' "$good" >"$bad/negative-tick.vdemo"
: >"$bad/empty.vdemo"
refused() {  # refused <option> <file> <part of the message>
  local status=0
  env -u DISPLAY "$velmor" "$1" "$2" >"$work/out" 2>"$work/err" || status=$?
  local name=${2##*/}
  [ "$status" = 2 ] || fail "$1 $name: status $status, expected 2 ($(cat "$work/err"))"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$1 $name: stderr is not one line: $(cat "$work/err")"
  grep -qF "velmor: $2: " "$work/err" || fail "$1 $name: the line does not name the file: $(cat "$work/err")"
  grep -qF "$3" "$work/err" || fail "$1 $name: the line does not say '$3': $(cat "$work/err")"
  [ -s "$work/out" ] && fail "$1 $name: wrote to stdout: $(cat "$work/out")"
  return 0
}
refused --play-demo "$bad/truncated.vdemo" "cut off"
refused --play-demo "$bad/no-end.vdemo" "no end line"
refused --play-demo "$bad/old-version.vdemo" "recorded by Velmor 0.9.0"
refused --play-demo "$bad/other-format.vdemo" "demo format 7"
refused --play-demo "$bad/garbage.vdemo" "not a Velmor demo"
refused --play-demo "$bad/escape-key.vdemo" "the key '27' is not an arrow key"
refused --play-demo "$bad/key-out-of-range.vdemo" "the key '1000000'"
refused --play-demo "$bad/seed-too-large.vdemo" "the seed '99999999999'"
refused --play-demo "$bad/seed-nonsense.vdemo" "the seed 'minus one'"
refused --play-demo "$bad/ends-too-soon.vdemo" "before its last key change"
refused --play-demo "$bad/negative-tick.vdemo" "the tick '-153'"
refused --play-demo "$bad/empty.vdemo" "not a Velmor demo"
refused --play-demo "$bad/missing.vdemo" "cannot open it"
refused --play-demo "$bad" "it is not a regular file"
refused --timedemo "$bad/truncated.vdemo" "cut off"
refused --timedemo "$bad/old-version.vdemo" "recorded by Velmor 0.9.0"

# --- A recording that cannot be written: said on stderr, and the game plays on ------------------
say "recording into a missing folder"
if start "$build" -- --seed 5 --record "$work/no-such-folder/run.vdemo"; then
  # A click before the first frame can meet a window not yet mapped.
  poll 600 menu_drawn menu || fail "no menu drawn within a minute"
  xdotool mousemove "${on_new[@]}" click 1
  xdotool mousemove "${away[@]}"
  said() { grep -q "^velmor: cannot record the demo to $work/no-such-folder/run.vdemo: .*; playing on$" "$work/stderr"; }
  poll 600 said || fail "no word on stderr that the demo cannot be written: $(cat "$work/stderr")"
  game_running || fail "the game ended when the demo could not be written"
  kill_game
fi

# --- Live keys recorded, then played back -----------------------------------------------------
say "recording live keys"
live="$work/live.vdemo"
if start "$build" -- --seed 4242 --record "$live" --screenshot "end:$work/live-end.png"; then
  poll 600 menu_drawn menu || fail "no menu drawn within a minute"
  xdotool mousemove "${on_new[@]}" click 1
  xdotool mousemove "${away[@]}"
  # Walk right, jump once, then stand in the fire's way until it is over. The keys are held for
  # a player's while; how long they really last changes only the run that playback must repeat.
  xdotool keydown Right
  sleep 1.5
  xdotool keydown Up
  sleep 0.3
  xdotool keyup Up
  sleep 0.5
  xdotool keyup Right
  # Renamed into place when the hero dies, however long that takes here.
  poll 3000 exists "$live" || fail "the recording never appeared under its name"
  poll 600 exists "$work/live-end.png" || fail "no screenshot of the live run's end"
  recorded=$(sed -n "s|^recorded $live: ||p" "$work/stdout")
  say "recorded: $recorded"
  kill_game
  # Nothing but the demo is left in the folder: the file it was written to was renamed.
  leftovers=$(find "$work" -maxdepth 1 -name 'live.vdemo.*')
  [ -z "$leftovers" ] || fail "the recording left $leftovers behind"
  grep -Eq '^[0-9]+ down 102$' "$live" || fail "the live Right never reached the recording: $(cat "$live")"
  [[ "$recorded" =~ ^tick\ ([0-9]+),\ hero\ dead, ]] || fail "the live run did not end in the fire: '$recorded'"
  [ "${BASH_REMATCH[1]:-}" = "$(awk '$1 == "end" { print $2 }' "$live")" ] ||
    fail "the demo's end line does not give the tick the run ended in"

  say "playing it back"
  if start "$build" -- --play-demo "$live" --screenshot "end:$work/played-end.png"; then
    ended() { grep -q '^end of demo: ' "$work/stdout"; }
    poll 3000 ended || fail "the demo's playback never reached its end"
    poll 600 exists "$work/played-end.png" || fail "no screenshot of the playback's end"
    played=$(sed -n 's/^end of demo: //p' "$work/stdout")
    kill_game
    [ "$played" = "$recorded" ] || fail "the playback ended as '$played', the live run as '$recorded'"
    cmp -s "$work/live-end.png" "$work/played-end.png" ||
      fail "the last frame of the playback differs from the live run's"
  fi
fi

finish demos
