#!/usr/bin/env bash
# Screenshots of the real game for a look by eye: the menu, the top floor at the start, a
# stairwell on the way down and whatever the scripted run reaches further down.
# Usage: tools/game_shots.sh <build folder> <output folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${VELMOR_SHOTS_ON_XVFB:-}" ]; then
  VELMOR_SHOTS_ON_XVFB=1 exec bash "$here/../tests/with_xvfb.sh" bash "$0" "$@"
fi
build=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
(cd "$build" && exec ./velmor >/dev/null 2>&1) &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --name '^Velmor$' | head -1)
sleep 1
xdotool mousemove 540 95
sleep 0.5
import -window root "$out/1-menu.png"
xdotool click 1
sleep 1
import -window root "$out/2-start.png"
xdotool windowfocus "$window" 2>/dev/null || true
# run <key> <seconds>: walks that way, hopping every half second to clear boxes and railings.
run() {
  local end=$(( $(date +%s%N) + ${2%.*} * 1000000000 + ${2#*.} * 100000000 ))
  xdotool keydown "$1"
  while [ "$(date +%s%N)" -lt "$end" ]; do
    xdotool keydown Up; sleep 0.06; xdotool keyup Up; sleep 0.5
  done
  xdotool keyup "$1"
}
# Down the building: right along the top floor and over the railing into the stairwell,
# then each floor the other way, down its stairs and over the next railing.
run Right 2.0
import -window root "$out/3-top-floor.png"
run Right 2.1
import -window root "$out/4-stairwell.png"
dir=Left
for floor in 1 2 3 4 5 6 7; do
  run "$dir" 2.5
  import -window root "$out/$((floor + 4))a-floor-$floor.png"
  run "$dir" 2.3
  import -window root "$out/$((floor + 4))b-floor-$floor.png"
  if [ "$dir" = Left ]; then dir=Right; else dir=Left; fi
done
