# What the end-to-end scripts share: their own X display, the game started and stopped, the
# failure count and polling. Sourced right after `set -euo pipefail` by a script called as
# <script> <path-to-velmor> <build-dir>; not a test of its own. It brings in the rest of the
# library: screen.bash (screenshots and what they show), sound.bash (the mixed sound) and
# play.bash (pausing, walking and the menu during a play-through).
# A script may define on_cleanup, which runs on exit after the game is ended and before $work goes.
# VELMOR_E2E_SHOTS=<folder> keeps every screenshot there as <script>-<name>.png.

if [ -z "${VELMOR_E2E_ON_XVFB:-}" ]; then
  VELMOR_E2E_ON_XVFB=1 exec bash "$(dirname "${BASH_SOURCE[0]}")/../../with_xvfb.sh" bash "$0" "$@"
fi

e2e_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
script_name=$(basename "$0" .sh)
velmor=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  if declare -F on_cleanup >/dev/null; then on_cleanup; fi
  if [ -n "${VELMOR_E2E_SHOTS:-}" ]; then
    mkdir -p "$VELMOR_E2E_SHOTS"
    for png in "$work"/*.png; do
      [ -f "$png" ] && cp "$png" "$VELMOR_E2E_SHOTS/$script_name-$(basename "$png")"
    done
  fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
say() { echo "-- $*"; }

# require_built <file...>: each file, relative to the build folder, is there; the script stops
# at once if one is missing (the generator writes pic/ and sfx/ during the build).
require_built() {
  local f
  for f in "$@"; do
    [ -e "$build/$f" ] || { echo "FAIL: $build/$f is missing: build the assets first" >&2; exit 1; }
  done
}

# Window coordinates (y from the top) over the middle of each button's hit area, and a point in
# the window away from both.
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

exists() { [ -e "$1" ]; }

# Polled rather than --sync: a search that meets a window being destroyed ends with an X error.
find_window() {
  window=$(xdotool search --name '^Velmor$' 2>/dev/null | head -1) || true
  [ -n "$window" ]
}

game_running() { [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }
game_ended() { ! game_running; }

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

# stop_game [tenths]: waits up to that many tenths of a second (a minute if not given) for the
# game to end by itself; sets status to its exit status ("running" if it did not).
stop_game() {
  status=running
  if poll "${1:-600}" game_ended; then
    status=0
    wait "$pid" || status=$?
    pid=
  fi
}

# kill_game: ends the game by a signal, whatever it is doing (one stuck in open() ignores SIGTERM
# and gets SIGKILL after five seconds); its status is of no interest.
kill_game() {
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  poll 50 game_ended || kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

expect_exit_click() {  # expect_exit_click <what>: a click on Exit ends the game with status 0
  xdotool mousemove "${on_exit[@]}" click 1
  stop_game
  [ "$status" = 0 ] || fail "$1: after the Exit click the game's status is '$status', expected 0"
}

# helper <name>: the path of a small X program built beside the tests (tests/e2e/helpers/).
helper() {
  local path="$build/tests/e2e_helpers/$1"
  [ -x "$path" ] || { echo "FAIL: $path is missing: build the tests first" >&2; exit 1; }
  echo "$path"
}

finish() {  # finish [name]: the verdict; exits 1 when any check failed
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "${1:-$script_name}: all checks passed"
}

source "$e2e_lib/screen.bash"
source "$e2e_lib/sound.bash"
source "$e2e_lib/play.bash"
