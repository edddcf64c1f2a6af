#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, GL and end-to-end (on private
# Xvfb displays), the fuzz smoke run, and the unit tests again under ASan and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/build.sh" test
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
      -DVELMOR_SANITIZE=ON -DVELMOR_UNIT_ONLY=ON -DVELMOR_WERROR=ON >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs" -L unit)
