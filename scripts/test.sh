#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, GL and end-to-end (on private
# Xvfb displays), the web version in headless Chromium, the fuzz smoke runs, the unit tests
# again under ASan and UBSan, and the damaged-file table with the sanitizer build of the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/build.sh" test
# The web version from the same pictures, and its browser tests beside the rest.
site=$(VELMOR_WEB_ASSETS="$root/build" bash "$root/scripts/web.sh" build | tail -1)
cmake -S "$root" -B "$root/build" -DVELMOR_WEB_SITE="$site" >/dev/null
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
      -DVELMOR_SANITIZE=ON -DVELMOR_UNIT_ONLY=ON -DVELMOR_WERROR=ON >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs" -L unit)

# The damaged-file table and the hostile runs once more with the sanitizer build of the game, on
# the pictures the main build generated. Leak checking is off: the game leaves by exit() with
# GLUT and GL still up (the unit tests check for leaks). A smaller quarantine keeps ASan's own
# memory down (the rows hold this build to twice the game's 400 MB); a distinct exit code keeps
# a sanitizer report apart from libjpeg's status 1 and the game's own.
sanitized=(ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64:exitcode=86 UBSAN_OPTIONS=print_stacktrace=1)
env "${sanitized[@]}" VELMOR_E2E_SANITIZED=1 \
  bash "$root/tests/e2e/damaged_files.sh" "$root/build-asan/velmor" "$root/build"
env "${sanitized[@]}" bash "$root/tests/e2e/hostile_runs.sh" "$root/build-asan/velmor" "$root/build"
