#!/usr/bin/env bash
# What the world does to a running game: FIFOs and links where it reads and writes, stop signals
# and a destroyed window while it records, control bytes in what it echoes, no sound device. Each
# must end as the game says (status, the one line, the demo saved) and never hang.
# Usage: hostile_runs.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
demos=$(realpath "$(dirname "$0")/../data/demos")

# A fresh copy of the data per run, so a planted file never reaches the next one.
data="$work/data"
fresh_data() {
  rm -rf "$data"
  mkdir -p "$data"
  cp -r "$build/pic" "$build/sfx" "$data/"
}

# bounded <tenths> <command...>: runs the command, in the background, for at most that long; sets
# status to its exit status, or "hung" after killing it.
bounded() {
  local tenths=$1
  shift
  "$@" >"$work/out" 2>"$work/err" &
  pid=$!
  stop_game "$tenths"
  if [ "$status" = running ]; then
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    status=hung
  fi
}

# one_line <what> <file> <text>: the file holds exactly one line, and it contains the text.
one_line() {
  [ "$(wc -l <"$2")" = 1 ] || fail "$1: not one line: $(cat "$2")"
  grep -qF -- "$3" "$2" || fail "$1: the line does not say '$3': $(cat "$2")"
}

# start_play <folder> [env...] [-- options...]: the game started there, New clicked and a play
# frame shown. False if any of it failed.
start_play() {
  start "$@" || return 1
  xdotool mousemove "${away[@]}"
  poll 600 menu_drawn menu || { fail "no menu drawn within a minute"; return 1; }
  xdotool mousemove "${on_new[@]}" click 1
  xdotool mousemove "${away[@]}"
  poll 1200 play_shown now || { fail "New did not start a play-through"; return 1; }
}

# saved_demo <what> <path>: stdout has the recorded line for it, the demo is whole, with the
# ticks that line names, and nothing was left beside it.
saved_demo() {
  local line ticks
  line=$(grep "^recorded $2: tick [0-9]*, hero alive, " "$work/stdout" || true)
  [ -n "$line" ] || { fail "$1: no recorded line on stdout: $(cat "$work/stdout")"; return; }
  ticks=$(sed -E 's/^recorded [^:]*: tick ([0-9]+),.*/\1/' <<<"$line")
  [ "$(tail -1 "$2" 2>/dev/null)" = "end $ticks" ] || fail "$1: the demo does not end with 'end $ticks'"
  head -1 "$2" | grep -q '^velmor-demo ' || fail "$1: the demo has no header"
  local left
  left=$(find "$(dirname "$2")" -name "$(basename "$2").*" | wc -l)
  [ "$left" = 0 ] || fail "$1: $left file(s) left beside the demo"
}

# --- A FIFO in place of a demo: refused at once, before any window -------------------------------
for option in --play-demo --timedemo; do
  say "$option of a FIFO"
  mkfifo "$work/fifo.vdemo"
  bounded 200 env -u DISPLAY "$velmor" "$option" "$work/fifo.vdemo"
  [ "$status" = 2 ] || fail "$option FIFO: status '$status', expected 2"
  one_line "$option FIFO" "$work/err" "velmor: $work/fifo.vdemo: it is not a regular file"
  rm -f "$work/fifo.vdemo"
done

# --- Control bytes and newlines in what is echoed: shown escaped, one line ------------------------
say "control bytes in arguments"
bounded 200 env -u DISPLAY "$velmor" --seed $'4\n2'
[ "$status" = 2 ] || fail "newline in --seed: status '$status', expected 2"
grep -qF "not '4\\n2'" "$work/err" || fail "newline in --seed: not shown escaped: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" = 2 ] || fail "newline in --seed: not the refusal and its hint: $(cat "$work/err")"
bounded 200 env -u DISPLAY "$velmor" --play-demo $'/nowhere/a\e[31m\rb.vdemo'
[ "$status" = 2 ] || fail "escape bytes in a demo path: status '$status', expected 2"
one_line "escape bytes in a demo path" "$work/err" 'velmor: /nowhere/a\e[31m\rb.vdemo: cannot open it'

# --- The window icon a FIFO: the game starts as if it had none ----------------------------------
say "window icon a FIFO"
fresh_data
rm "$data/pic/GUI/icon.tga"
mkfifo "$data/pic/GUI/icon.tga"
if start "$data"; then
  poll 600 menu_drawn menu || fail "icon FIFO: no menu drawn"
  expect_exit_click "icon FIFO"
  [ ! -s "$work/stderr" ] || fail "icon FIFO: stderr: $(cat "$work/stderr")"
fi

# --- Screenshots through planted links: a new file is made, no link is followed -----------------
say "screenshot over planted links"
shots="$work/shots"
mkdir -p "$shots"
echo planted >"$work/target-part"
echo planted >"$work/target-shot"
ln -s "$work/target-part" "$shots/shot.png.part"
ln -s "$work/target-shot" "$shots/shot.png"
if start "$build" -- --play-demo "$demos/fire.vdemo" --screenshot "5:$shots/shot.png"; then
  regular_shot() { [ -f "$shots/shot.png" ] && [ ! -L "$shots/shot.png" ]; }
  poll 600 regular_shot || fail "screenshot: shot.png is still the planted link"
  kill_game
  [ "$(identify -format '%wx%h' "$shots/shot.png" 2>/dev/null)" = 800x600 ] || fail "screenshot: not an 800x600 picture"
  for target in target-part target-shot; do
    [ "$(cat "$work/$target")" = planted ] || fail "screenshot: written through the link into $target"
  done
  [ "$(find "$shots" -name 'shot.png.?*' ! -name shot.png.part | wc -l)" = 0 ] || fail "screenshot: files left beside it"
fi

# --- Stop signals while recording: the demo saved as Esc saves it, then the signal's own end ------
for signal in TERM INT HUP; do
  say "SIG$signal while recording"
  demo="$work/sig$signal.vdemo"
  # A background job of a script starts with SIGINT ignored; the game leaves ignored signals be.
  if start_play "$build" --default-signal=INT -- --seed 7 --record "$demo"; then
    xdotool keydown Right
    sleep 0.3
    kill -s "$signal" "$pid"
    stop_game
    xdotool keyup Right
    [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status '$status', expected death by SIG$signal"
    saved_demo "SIG$signal" "$demo"
    [ ! -s "$work/stderr" ] || fail "SIG$signal: stderr: $(cat "$work/stderr")"
  fi
  kill_game
done

# --- The window destroyed by another program: one line, status 1, the demo saved ---------------
say "window destroyed while recording"
demo="$work/destroyed.vdemo"
if start_play "$build" -- --seed 7 --record "$demo"; then
  xdotool windowclose "$window"
  stop_game 300
  [ "$status" = 1 ] || fail "window destroyed: status '$status', expected 1"
  one_line "window destroyed" "$work/stderr" "velmor: the window was closed by another program; ending"
  saved_demo "window destroyed" "$demo"
fi
kill_game

# --- The window closed as a desktop closes it: status 0, and the recorded line too ---------------
say "window closed while recording"
demo="$work/closed.vdemo"
if start_play "$build" -- --seed 7 --record "$demo"; then
  "$(helper close_window)" "$window"
  stop_game
  [ "$status" = 0 ] || fail "window closed: status '$status', expected 0"
  saved_demo "window closed" "$demo"
fi
kill_game

# --- A recording that cannot be made: said before the window opens ------------------------------
say "recording to a folder"
mkdir -p "$work/a-folder"
if start "$build" -- --record "$work/a-folder"; then
  one_line "recording to a folder" "$work/stderr" \
    "velmor: cannot record the demo to $work/a-folder: it is a folder; playing on"
  poll 600 menu_drawn menu || fail "recording to a folder: no menu drawn"
  expect_exit_click "recording to a folder"
fi

# --- No sound device: one line, the game plays silently ------------------------------------------
# An ALSA with no devices at all is the same on every machine; SDL's own choice of driver is
# tried too where the machine has no sound card.
say "no sound device"
: >"$work/empty-alsa.conf"
runs=("SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$work/empty-alsa.conf")
[ -e /dev/snd ] || runs+=("-u SDL_AUDIODRIVER")
for run in "${runs[@]}"; do
  # shellcheck disable=SC2086
  if start_play "$build" $run; then
    sleep 0.5
    game_running || fail "no sound device ($run): the game ended"
    one_line "no sound device ($run)" "$work/stderr" "velmor: no sound device could be opened; playing without sound"
  fi
  kill_game
done

finish hostile_runs
