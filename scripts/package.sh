#!/usr/bin/env bash
# Builds the Debian source package and from it the binary packages velmor (the game, its manual
# page, desktop entry, icons and metainfo) and velmor-data (the generated pictures and sounds).
# The source is the work tree's files that git tracks or would track, so no build folder gets
# in; file dates come from the last commit, so two builds give the same bytes.
# Usage: package.sh [output folder] [dpkg-buildpackage option]...
# The source and binary packages are written into the output folder (default build-deb/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-deb}" && cd "${1:-$root/build-deb}" && pwd)
shift $(($# > 0 ? 1 : 0))
bash "$root/scripts/install-deps.sh" package

cd "$root"
version=$(dpkg-parsechangelog -S Version)
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi

# Built in a folder of its own: the output folder gets only the packages.
work=$(mktemp -d /tmp/velmor-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
tree="$work/velmor-$version"
mkdir "$tree"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null --files-from=- -cf - | tar -xf - -C "$tree"
# A umask that let others write would otherwise show in the source tarball.
chmod -R go-w "$tree"

(cd "$tree" && dpkg-buildpackage -us -uc "$@")
rm -rf "$tree"
rm -f "$out"/velmor*_"$version"[._]*
mv "$work"/* "$out"/
ls "$out"/velmor*_"$version"[._]*
