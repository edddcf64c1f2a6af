#!/usr/bin/env bash
# What a desktop and a distribution read about the game, checked by their own tools: the desktop
# entry, the AppStream metainfo (offline) and the manual page, which must render without warnings.
# Usage: desktop_files.sh <path-to-velmor> <build-dir>
set -euo pipefail
dist=$(cd "$(dirname "$0")/../../dist" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop-file-validate "$dist/velmor.desktop" || fail "desktop-file-validate (above)"
grep -qx 'Categories=Game;ActionGame;' "$dist/velmor.desktop" || fail "the desktop entry's categories"
grep -qx 'StartupWMClass=Velmor' "$dist/velmor.desktop" || fail "the desktop entry does not name the window class"

appstreamcli validate --no-net "$dist/org.velmor.Velmor.metainfo.xml" || fail "appstreamcli validate (above)"

page=$(mktemp)
trap 'rm -f "$page"' EXIT
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$dist/velmor.6" >"$page" 2>"$page.err" || fail "man -l failed"
[ -s "$page.err" ] && fail "man -l warned: $(cat "$page.err")"
rm -f "$page.err"
for section in NAME SYNOPSIS OPTIONS CONTROLS FILES; do
  grep -q "^$section" "$page" || fail "the manual page has no $section section"
done
# The page and --help name the same options.
for option in --help --version --window; do
  grep -qF -- "$option" "$page" || fail "the manual page does not describe $option"
  "$1" --help | grep -qF -- "$option" || fail "--help does not describe $option"
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "desktop_files: all checks passed"
