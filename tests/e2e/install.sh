#!/usr/bin/env bash
# The installed game as a player meets it: `cmake --install` into a staging prefix, the staged
# binary started from / and from a folder whose name has a space, the menu it draws compared
# with the build folder's, and the window's class, icon and process read back with xprop.
# Usage: install.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"

require_built pic/GUI/btnnew.jpg

stage="$work/stage prefix"
cmake --install "$build" --prefix "$stage" >"$work/install.log" ||
  { cat "$work/install.log" >&2; echo "FAIL: cmake --install failed" >&2; exit 1; }
installed=$(find "$stage" -type f -name velmor -perm -u+x | head -1)
[ -n "$installed" ] || { echo "FAIL: no velmor binary under the staging prefix" >&2; exit 1; }
say "installed binary: ${installed#"$stage"/}"
for f in applications/velmor.desktop metainfo/org.velmor.Velmor.metainfo.xml man/man6/velmor.6.gz \
  icons/hicolor/16x16/apps/velmor.png icons/hicolor/256x256/apps/velmor.png doc/velmor/copyright; do
  [ -f "$stage/share/$f" ] || fail "share/$f is not installed"
done
for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h %m' "$stage/share/icons/hicolor/${size}x${size}/apps/velmor.png" 2>&1) || true
  [ "$got" = "${size}x${size} PNG" ] || fail "the ${size} px icon is '$got'"
done

# The menu as the build folder's binary draws it, the pointer out of the buttons' way.
xdotool mousemove "${away[@]}"
if start "$build"; then
  poll 600 menu_drawn reference || fail "the build folder's game drew no menu"
  expect_exit_click "the build folder's game"
fi

# same_menu <shot>: the staged game's menu, pixel for pixel the build folder's; looked at again
# for up to a minute, since a busy machine may show the first frame late.
same_menu() {
  local n deadline=$((SECONDS + 60))
  while :; do
    shot "$1"
    n=$(differing_pixels "$work/reference.png" "$work/$1.png")
    [ "$n" = 0 ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.5
  done
  fail "$1: the installed game's menu differs from the build folder's in $n pixels"
}

mkdir -p "$work/my saved games"
velmor=$installed
for folder in / "$work/my saved games"; do
  say "the installed game started from '$folder'"
  if start "$folder"; then
    same_menu "from-$(basename "$folder" | tr -c 'a-z\n' _)"
    [ -s "$work/stderr" ] && fail "started from '$folder': unexpected stderr: $(cat "$work/stderr")"
    xprop -id "$window" WM_CLASS WM_CLIENT_MACHINE _NET_WM_PID _NET_WM_ICON >"$work/xprop" 2>&1 || true
    grep -qx 'WM_CLASS(STRING) = "velmor", "Velmor"' "$work/xprop" ||
      fail "WM_CLASS is not \"velmor\", \"Velmor\": $(grep WM_CLASS "$work/xprop")"
    # xprop draws the icon it reads; its size comes first: 64 x 64, as the window icon is drawn.
    grep -q '^_NET_WM_ICON(CARDINAL) = .*Icon (64 x 64):$' "$work/xprop" ||
      fail "no 64 x 64 _NET_WM_ICON: $(grep -m1 _NET_WM_ICON "$work/xprop")"
    # The pid is the game's own, and it is named on the machine it runs on.
    grep -qx "_NET_WM_PID(CARDINAL) = $pid" "$work/xprop" ||
      fail "_NET_WM_PID is not the game's pid $pid: $(grep _NET_WM_PID "$work/xprop")"
    grep -qx "WM_CLIENT_MACHINE(STRING) = \"$(uname -n)\"" "$work/xprop" ||
      fail "WM_CLIENT_MACHINE is not \"$(uname -n)\": $(grep WM_CLIENT_MACHINE "$work/xprop")"
    expect_exit_click "the installed game from '$folder'"
  fi
done

finish install
