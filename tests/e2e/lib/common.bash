# What the end-to-end scripts share: their own X display, the game started and stopped, the
# failure count and the button positions. Sourced right after `set -euo pipefail` by a script
# called as <script> <path-to-velmor> <build-dir>; not a test of its own.
# A script may define on_cleanup, which runs on exit after the game is ended and before $work goes.

if [ -z "${VELMOR_E2E_ON_XVFB:-}" ]; then
  VELMOR_E2E_ON_XVFB=1 exec bash "$(dirname "${BASH_SOURCE[0]}")/../../with_xvfb.sh" bash "$0" "$@"
fi

velmor=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  if declare -F on_cleanup >/dev/null; then on_cleanup; fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
say() { echo "-- $*"; }

# Window coordinates (y from the top) over the middle of each button's hit area.
on_new=(540 95)
on_exit=(650 205)
away=(100 550)

# poll <tries> <command...>: runs the command until it succeeds, up to <tries> times 0.1 s apart;
# fails if it never did.
poll() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Polled rather than --sync: a search that meets a window being destroyed ends with an X error.
find_window() {
  window=$(xdotool search --name '^Velmor$' 2>/dev/null | head -1) || true
  [ -n "$window" ]
}

game_ended() { ! kill -0 "$pid" 2>/dev/null; }

# start <folder> [env...] [-- game options...]: runs the game there, stderr to $work/stderr and
# stdout to $work/stdout, and waits up to a minute for its window (a loaded two-core machine can
# take its time).
start() {
  local folder=$1
  shift
  local env=() args=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do env+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  args=("$@")
  (cd "$folder" && exec env "${env[@]}" "$velmor" "${args[@]}" 2>"$work/stderr" >"$work/stdout") &
  pid=$!
  window=
  if ! poll 600 find_window; then
    if kill -0 "$pid" 2>/dev/null; then
      fail "no window titled Velmor appeared (the game is running; windows: $(xdotool search --name . 2>/dev/null | tr '\n' ' '); stderr: $(cat "$work/stderr"))"
      kill "$pid"
      wait "$pid" || true
    else
      local status=0
      wait "$pid" || status=$?
      fail "no window titled Velmor appeared; the game ended with status $status: $(cat "$work/stderr")"
    fi
    pid=
    return 1
  fi
}

# menu_drawn <name>: grabs the screen to $work/<name>.png; true once it shows the menu's
# background (the area left of the black strip is not black). Poll it: nothing waits for frames.
menu_drawn() {
  import -window root "$work/$1.png"
  awk -v m="$(convert "$work/$1.png" -crop 300x300+100+250 +repage -format '%[fx:mean]' info:)" \
    'BEGIN { exit !(m > 0.02) }'
}

# stop_game [tenths]: waits up to that many tenths of a second (a minute if not given) for the
# game to end; sets status to its exit status ("running" if it did not).
stop_game() {
  status=running
  if poll "${1:-600}" game_ended; then
    status=0
    wait "$pid" || status=$?
    pid=
  fi
}

expect_exit_click() {  # expect_exit_click <what>: a click on Exit ends the game with status 0
  xdotool mousemove "${on_exit[@]}" click 1
  stop_game
  [ "$status" = 0 ] || fail "$1: after the Exit click the game's status is '$status', expected 0"
}

finish() {  # finish <name>: the verdict; exits 1 when any check failed
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "$1: all checks passed"
}
