#!/usr/bin/env bash
# The Debian packages as a distribution builds them: scripts/package.sh from the source tree, then
# lintian on the source package, the upload and both packages (an error or warning fails), what
# each package holds, the packaged binary's version and data folder, and no build path in any file.
# Usage: debian_package.sh <source-dir>
set -euo pipefail
src=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

bash "$src/scripts/package.sh" "$work/out" >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log" >&2; echo "FAIL: scripts/package.sh failed (the last lines above)" >&2; exit 1; }
version=$(cd "$src" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
cd "$work/out"
files=("velmor_$version.dsc" "velmor_${version}_$arch.changes" "velmor_${version}_$arch.deb"
  "velmor-data_${version}_all.deb")
for f in "${files[@]}"; do [ -f "$f" ] || { echo "FAIL: no $f; made: $(ls)" >&2; exit 1; }; done

lintian --pedantic --fail-on error,warning "${files[@]}" >"$work/lintian" 2>&1 ||
  fail "lintian: $( (grep -E '^[EW]: ' "$work/lintian" || cat "$work/lintian") | head -20)"

# contents <deb>: the files (not folders) it installs, one a line, without the leading "./".
contents() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./||'; }
contents "velmor_${version}_$arch.deb" >"$work/game.list"
contents "velmor-data_${version}_all.deb" >"$work/data.list"
for f in usr/games/velmor usr/share/man/man6/velmor.6.gz usr/share/applications/velmor.desktop \
  usr/share/metainfo/org.velmor.Velmor.metainfo.xml usr/share/icons/hicolor/{16x16,256x256}/apps/velmor.png; do
  grep -qx "$f" "$work/game.list" || fail "velmor does not hold $f"
done
grep -q '^usr/share/games/' "$work/game.list" && fail "velmor holds data: $(grep -m3 '^usr/share/games/' "$work/game.list")"
for f in pic/GUI/btnnew.jpg pic/GUI/font00.tga sfx/walk.wav; do
  grep -qx "usr/share/games/velmor/$f" "$work/data.list" || fail "velmor-data does not hold $f"
done
grep -qv -e '^usr/share/games/velmor/' -e '^usr/share/doc/velmor-data/' "$work/data.list" &&
  fail "velmor-data holds more than the data: $(grep -v -m3 -e '^usr/share/games/velmor/' -e '^usr/share/doc/' "$work/data.list")"

mkdir "$work/root"
for deb in ./*.deb; do dpkg-deb -x "$deb" "$work/root"; done
# The package's version is the game's own (CMakeLists.txt's project() and debian/changelog).
got=$("$work/root/usr/games/velmor" --version 2>&1) || true
[ "$got" = "Velmor $version" ] || fail "the packaged game says '$got', the package is $version"
# The packaged binary's first data folder is the one velmor-data fills.
"$work/root/usr/games/velmor" --help >"$work/help" 2>&1 || fail "velmor --help failed: $(cat "$work/help")"
grep -m1 -E '^ +/' "$work/help" | grep -qE '^ +/usr/share/games/velmor$' ||
  fail "the packaged game does not look in /usr/share/games/velmor first: $(grep -E '^ +/' "$work/help")"
# package.sh builds under /tmp/velmor-deb.*; that folder must not be written into any file.
leaks=$(grep -rlaF /tmp/velmor-deb. "$work/root" || true)
[ -z "$leaks" ] || fail "the build path is in: $leaks"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "debian_package: velmor $version built, lintian has no error or warning, all checks passed"
