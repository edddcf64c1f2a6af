#!/usr/bin/env bash
# Remakes docs/screenshot.png, the README's picture of play: the built game on a private X
# display, New clicked, the hero walked right into the top floor for a few seconds.
# Usage: screenshot.sh [build folder]   (build it first: scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
[ -x "$build/velmor" ] || { echo "no $build/velmor: build the game first" >&2; exit 1; }
out="$root/docs/screenshot.png"

if [ -z "${VELMOR_SCREENSHOT_ON_XVFB:-}" ]; then
  VELMOR_SCREENSHOT_ON_XVFB=1 exec bash "$root/tests/with_xvfb.sh" bash "$0" "$build"
fi

cd "$build"
./velmor --window 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  xdotool search --name '^Velmor$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
xdotool mousemove 540 95 click 1  # New
sleep 3                          # the play-through's pictures load
xdotool keydown Right
sleep 2.5
xdotool keyup Right
sleep 1.5                         # the fire has spread a little along the floor
import -window root "$out"
echo "wrote $out"
