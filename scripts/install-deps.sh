#!/usr/bin/env bash
# Installs the Debian packages Velmor needs, only those that are missing, so a second run does
# nothing. With VELMOR_LOG set, apt's output goes to that file (scripts/lib/steps.bash).
# Usage: install-deps.sh [play|package|test|web]
#   play (the default): the compiler, CMake, the game's libraries and what the asset generator uses
#     (FreeType, the DejaVu fonts, libpng for the icons);
#   package: that, and Debian's package tools (dpkg-dev, debhelper) for scripts/package.sh;
#   test: all of that, and what the tests, benchmarks and fuzzers need, the desktop-file,
#     AppStream and man-page checkers, xprop and lintian included, and what the web version's
#     build and its browser tests need;
#   web: the play set, Emscripten, Chromium and Python's WebSocket client for the browser tests
#     (libjpeg-turbo for the browser is built from Debian's source package by scripts/web.sh).
set -euo pipefail
source "$(dirname "$0")/lib/steps.bash"
what=${1:-play}

packages=(
  build-essential cmake pkg-config
  freeglut3-dev libgl-dev libglu1-mesa-dev
  libsdl1.2-dev libsdl-mixer1.2-dev
  libjpeg62-turbo-dev
  libfreetype-dev fonts-dejavu-core libpng-dev
)
web_packages=(emscripten chromium python3-websocket dpkg-dev)
case "$what" in
  play) ;;
  package) packages+=(dpkg-dev debhelper) ;;
  web) packages+=("${web_packages[@]}") ;;
  test)
    packages+=(
      "${web_packages[@]}"
      dpkg-dev debhelper lintian
      googletest libgtest-dev libbenchmark-dev libstb-dev
      xvfb xauth xdotool imagemagick
      clang libclang-rt-14-dev
      desktop-file-utils appstream groff-base man-db x11-utils
    )
    ;;
  *) echo "usage: $0 [play|package|test|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

[ -z "${VELMOR_LOG:-}" ] && echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
else
  command -v sudo >/dev/null || {
    echo "Need root or sudo to install: ${missing[*]}" >&2
    echo "Install sudo and add yourself to its group (README: Getting it and playing), or run this as root." >&2
    exit 1
  }
  # Asked here, where the prompt shows, rather than inside a step whose output goes to the log.
  [ -n "${VELMOR_LOG:-}" ] && { sudo -v || exit 1; }
  run() { sudo "$@"; }
fi
export DEBIAN_FRONTEND=noninteractive
step "reading the package lists" run apt-get update -qq
step "installing ${#missing[@]} packages: ${missing[*]}" \
  run apt-get install -y -qq --no-install-recommends "${missing[@]}"
