#!/usr/bin/env bash
# Installs what is missing, then configures and builds Velmor (pictures and sounds included).
# Usage: build.sh [play|test] [build folder]
#   play (the default): the game alone, in build/, with no test packages needed;
#   test: the game with its tests, benchmarks and fuzzers, warnings as errors, in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/steps.bash"
what=${1:-play}
dir=${2:-$root/build}
bash "$root/scripts/install-deps.sh" "$what"
case "$what" in
  play) flags=(-DBUILD_TESTING=OFF -DVELMOR_WERROR=OFF) ;;
  test) flags=(-DBUILD_TESTING=ON -DVELMOR_WERROR=ON) ;;
esac
configure() { cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null; }
step "configuring the build in $dir" configure
step "building the game and drawing its pictures and sounds (a minute or two the first time)" cmake --build "$dir" -j"$(nproc)"
