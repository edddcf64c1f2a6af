#!/usr/bin/env bash
# The command line as a player or a packager meets it: --help (-h) and --version answer and exit 0
# without opening a display, a command line the game cannot use is refused with one line, a
# pointer to --help and status 2 before any window, GLUT's own options reach GLUT, and with no
# option the game starts as it always did.
# Usage: command_line.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"

# run_quick <name> <args...>: runs the game to its end with a 60 s guard; sets rc, fills $work/<name>.{out,err}.
run_quick() {
  local name=$1
  shift
  rc=0
  timeout 60 "$velmor" "$@" >"$work/$name.out" 2>"$work/$name.err" || rc=$?
}

say "--version"
run_quick version --version
[ "$rc" = 0 ] || fail "--version: status $rc, expected 0"
[ "$(cat "$work/version.out")" = "Velmor 1.0.0" ] || fail "--version printed '$(cat "$work/version.out")'"
[ -s "$work/version.err" ] && fail "--version wrote to stderr: $(cat "$work/version.err")"

say "--help"
run_quick help --help
[ "$rc" = 0 ] || fail "--help: status $rc, expected 0"
head -1 "$work/help.out" | grep -q "^Usage: .*velmor \[option\]" || fail "--help does not start with the usage line"
for text in "--window" "--version" "Left / Right arrow" "Esc" "Data: pic/ and sfx/ in the working folder" \
  "$build"; do
  grep -qF -- "$text" "$work/help.out" || fail "--help does not mention '$text'"
done
[ -s "$work/help.err" ] && fail "--help wrote to stderr: $(cat "$work/help.err")"
for same in "-h" "--help --"; do
  # shellcheck disable=SC2086  # two words on purpose
  run_quick same $same
  [ "$rc" = 0 ] || fail "'$same': status $rc, expected 0"
  cmp -s "$work/same.out" "$work/help.out" || fail "'$same' does not print what --help prints"
done

say "refused command lines"
for bad in --bogus -x --help=yes --seed stray "-- --help" "-- -sync"; do
  # shellcheck disable=SC2086  # some cases are two words
  run_quick bad --window $bad
  [ "$rc" = 2 ] || fail "'$bad': status $rc, expected 2"
  [ "$(wc -l <"$work/bad.err")" = 2 ] || fail "'$bad': $(wc -l <"$work/bad.err") lines on stderr, expected 2: $(cat "$work/bad.err")"
  first=$(head -1 "$work/bad.err")
  [[ "$first" == "velmor: "* ]] || fail "'$bad': first stderr line is '$first'"
  [ "$(sed -n 2p "$work/bad.err")" = "Try 'velmor --help' for the options." ] ||
    fail "'$bad': second stderr line is '$(sed -n 2p "$work/bad.err")'"
  [ -s "$work/bad.out" ] && fail "'$bad' wrote to stdout"
done
[ -z "$(xdotool search --name '^Velmor$' 2>/dev/null)" ] || fail "a refused command line opened a window"

say "GLUT's own options reach GLUT"
run_quick glut --window -display :97.0
[ "$rc" = 0 ] && fail "-display :97.0 (no such display) started the game"
grep -qF ":97.0" "$work/glut.err" || fail "-display did not reach GLUT: stderr '$(cat "$work/glut.err")'"

say "no option"
if start "$build"; then
  geometry=$(xdotool getwindowgeometry "$window" | grep Geometry | tr -d ' ')
  [ "$geometry" = "Geometry:800x600" ] || fail "window is '$geometry', expected 800x600"
  poll 600 menu_drawn menu || fail "no menu drawn within a minute with no option"
  [ -s "$work/stderr" ] && fail "unexpected stderr with no option: $(cat "$work/stderr")"
  [ -s "$work/stdout" ] && fail "unexpected stdout with no option: $(cat "$work/stdout")"
  expect_exit_click "no option"
fi

finish command_line
