#!/usr/bin/env bash
# The desktop game's title menu on a private Xvfb screen, written as a PNG: what the browser's
# menu is compared with. Usage: desktop_menu.sh <velmor> <build folder> <png>
set -euo pipefail
if [ -z "${VELMOR_ON_XVFB:-}" ]; then
  VELMOR_ON_XVFB=1 exec bash "$(dirname "$0")/../with_xvfb.sh" bash "$0" "$@"
fi
velmor=$(realpath "$1")
out=$3
cd "$2"
"$velmor" --window >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' EXIT
# Polled: nothing says when the first frame is up. The menu's background is never black left of
# its dark strip.
for _ in $(seq 600); do
  import -window root "$out"
  mean=$(convert "$out" -crop 300x300+100+250 +repage -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.02) }' && exit 0
  sleep 0.1
done
echo "desktop_menu.sh: the menu never showed" >&2
exit 1
