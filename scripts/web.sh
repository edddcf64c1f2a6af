#!/usr/bin/env bash
# Builds Velmor for web browsers with Debian's Emscripten and serves it on this machine.
# Usage: web.sh [serve|build]
#   serve (the default): build, then serve the page on http://127.0.0.1:PORT/ until Ctrl-C
#     (PORT from VELMOR_WEB_PORT, 8000 by default);
#   build: build only; the last line printed is the folder that holds index.html, which is all a
#     static web host needs.
# Installs what is missing (emscripten, chromium and the play command's packages), draws the
# pictures and sounds with the desktop's generator, and builds libjpeg-turbo for the browser from
# Debian's source package of the version the desktop links, so the pictures decode to the same
# pixels. Everything goes into build-web/ (VELMOR_WEB_BUILD names another folder);
# VELMOR_WEB_ASSETS may name a desktop build folder whose pic/ and sfx/ are taken as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-serve}
case "$what" in
  serve | build) ;;
  *) echo "usage: $0 [serve|build]" >&2; exit 2 ;;
esac
out=${VELMOR_WEB_BUILD:-$root/build-web}
jobs=$(nproc)
bash "$root/scripts/install-deps.sh" web >&2
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Debian's emcc runs its JavaScript tools on node with the modules Debian ships (acorn).
export NODE_PATH=/usr/share/nodejs

# 1. The pictures and sounds, drawn by the desktop's generator.
assets=${VELMOR_WEB_ASSETS:-}
if [ -z "$assets" ]; then
  assets=$out/host
  cmake -S "$root" -B "$assets" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$assets" --target velmor_assets -j"$jobs" >&2
fi
[ -f "$assets/pic/GUI/btnnew.jpg" ] || { echo "web.sh: no generated pictures in $assets" >&2; exit 1; }

# 2. libjpeg-turbo from Debian's source package. The source line comes from the archive that
# this machine installs libjpeg-turbo from, and apt uses it through a private configuration:
# the machine's own apt sources stay as they are.
version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
jpeg=$out/libjpeg-turbo
if [ "$(cat "$jpeg/version" 2>/dev/null)" != "$version" ]; then
  rm -rf "$jpeg"
  mkdir -p "$jpeg/apt/lists/partial" "$jpeg/apt/cache/archives/partial" "$jpeg/download"
  read -r uri dist _ < <(apt-cache madison libjpeg62-turbo | awk -F'|' -v v="$version" \
    '{gsub(/ /, "", $2)} $2 == v {print $3; exit}')
  [ -n "${uri:-}" ] || { echo "web.sh: no archive offers libjpeg62-turbo $version" >&2; exit 1; }
  echo "deb-src $uri ${dist%%/*} ${dist#*/}" > "$jpeg/apt/sources.list"
  apt_private=(-o "Dir::Etc::SourceList=$jpeg/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
               -o "Dir::State::Lists=$jpeg/apt/lists" -o "Dir::Cache=$jpeg/apt/cache")
  # As root apt would hand the download to its own user, who cannot write here.
  [ "$(id -u)" -ne 0 ] || apt_private+=(-o APT::Sandbox::User=root)
  apt-get -qq "${apt_private[@]}" update >&2
  (cd "$jpeg/download" && apt-get -qq "${apt_private[@]}" source --download-only "libjpeg-turbo=$version" >&2)
  dpkg-source -x --skip-debianization "$jpeg"/download/libjpeg-turbo_*.dsc "$jpeg/src" >&2
  # CMake's size checks run their test programs on node, whose fetch must stay off for them.
  emcmake cmake -S "$jpeg/src" -B "$jpeg/build" -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" >&2
  grep -q 'SIZEOF_SIZE_T  *4' "$jpeg/build/jconfigint.h" || {
    echo "web.sh: libjpeg-turbo's configuration misjudged size_t" >&2
    exit 1
  }
  cmake --build "$jpeg/build" --target jpeg-static -j"$jobs" >&2
  echo "$version" > "$jpeg/version"
fi

# 3. The game.
emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DVELMOR_WEB_DATA="$assets" \
  -DJPEG_INCLUDE_DIR="$jpeg/src;$jpeg/build" -DJPEG_LIBRARY="$jpeg/build/libjpeg.a" >&2
cmake --build "$out/game" --target velmor -j"$jobs" >&2

# 4. The site: our page and what emcc wrote.
site=$out/site
mkdir -p "$site"
cp "$root/platform/web/index.html" "$site/index.html"
for f in velmor.js velmor.wasm velmor.data; do cp "$out/game/$f" "$site/$f"; done

if [ "$what" = build ]; then
  echo "$site"
  exit 0
fi
port=${VELMOR_WEB_PORT:-8000}
echo "Velmor is served at http://127.0.0.1:$port/ (Ctrl-C stops)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
