#!/usr/bin/env bash
# Builds Velmor and starts it from the folder that holds pic/ and sfx/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" play
cd "$root/build"
exec ./velmor "$@"
