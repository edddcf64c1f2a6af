#!/usr/bin/env bash
# The layering rule, checked: every include of ours points down the folders, the pure world
# and the input table include no GL, GLUT or SDL header, and what only one platform has stays
# behind the platform seam. Prints one line per offending include.
# Usage: check_includes.sh [source root]; exits 1 when anything breaks the rule.
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)

# What each folder may include besides itself: folders, or single headers as folder/file.
# "*" is anything. The order is the layering, lowest first.
folders=(platform input gfx game play menu app tools tests bench fuzz)
declare -A may=(
  [platform]=""
  [input]=""
  [gfx]="platform"
  [game]="input"
  [play]="game gfx input platform"
  [menu]="gfx input game/rect.h platform"
  [app]="platform input gfx game play menu"
  [tools]="game menu/menu_layout.h"
  [tests]="*"
  [bench]="*"
  [fuzz]="*"
)
# Built and unit-tested without a display or a sound card.
pure=(game input)
# System headers of the display and sound libraries.
display_headers='^(GL|GLES|GLES2|EGL|X11)/|^(SDL|glut|freeglut)'
# The platform seam: what only one platform has lives in its folder of platform/, chosen by the
# build. Emscripten's headers and the question which platform this is belong to platform/web/;
# X, GLX and freeglut's extensions to platform/desktop/.
web_only='^emscripten(\.h|/)'
desktop_only='^X11/|^GL/(glx|freeglut)\.h'
platform_question='__EMSCRIPTEN__|\bEMSCRIPTEN\b'

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

# A folder with sources but no rule would escape the check.
for dir in "$root"/*/; do
  name=$(basename "$dir")
  [ -f "$dir/CMakeCache.txt" ] && continue  # a build folder
  compgen -G "$dir*/CMakeCache.txt" >/dev/null && continue  # one of build folders (build-web/)
  [ -n "${may[$name]+set}" ] && continue
  if find "$dir" \( -name '*.cpp' -o -name '*.h' \) -print -quit | grep -q .; then
    fail "$name/: sources in a folder without a layering rule (add it to ${0##*/})"
  fi
done

allows() {  # allows <folder> <included path>
  local target=$2 rule rules
  [ "${target%%/*}" = "$1" ] && return 0
  read -ra rules <<<"${may[$1]}"  # split without expanding "*" to file names
  for rule in "${rules[@]}"; do
    [ "$rule" = "*" ] && return 0
    [ "$rule" = "${target%%/*}" ] && return 0
    [ "$rule" = "$target" ] && return 0
  done
  return 1
}

is_pure() {
  local p
  for p in "${pure[@]}"; do [ "$p" = "$1" ] && return 0; done
  return 1
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ $include_line ]] || continue
    kind=${BASH_REMATCH[1]}
    target=${BASH_REMATCH[2]}
    where="${file#"$root"/}:$line"
    if [ "$kind" = '"' ]; then
      top=${target%%/*}
      if [ -z "${may[$top]+set}" ] || [ "$top" = "$target" ]; then
        # Only the tests may include their neighbours by bare name.
        [ "${may[$folder]}" = "*" ] || fail "$where: \"$target\" does not name its folder"
      elif ! allows "$folder" "$target"; then
        fail "$where: $folder/ may not include \"$target\" (allowed: ${may[$folder]:-nothing of ours})"
      fi
    elif is_pure "$folder" && [[ $target =~ $display_headers ]]; then
      fail "$where: $folder/ must build without GL, GLUT or SDL, but includes <$target>"
    elif [[ $target =~ $web_only ]] && [[ ${file#"$root"/} != platform/web/* ]]; then
      fail "$where: <$target> belongs behind the platform seam, in platform/web/"
    elif [[ $target =~ $desktop_only ]] && [[ ${file#"$root"/} != platform/desktop/* ]] &&
         [ "${may[$folder]}" != "*" ]; then
      fail "$where: <$target> belongs behind the platform seam, in platform/desktop/"
    fi
  done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' "$root/$folder" || true)
done

# only_in <pattern> <folder> <why> [also where anything goes]: a source line matching the pattern
# anywhere but under <folder> fails; the folders that may include anything are looked at only
# when asked.
only_in() {
  local pattern=$1 home=$2 why=$3 everywhere=${4:-} folder hit file rest
  for folder in "${folders[@]}"; do
    [ -d "$root/$folder" ] || continue
    [ -n "$everywhere" ] || [ "${may[$folder]}" != "*" ] || continue
    while IFS= read -r hit; do
      file=${hit%%:*}
      rest=${hit#*:}
      [[ ${file#"$root"/} == "$home"/* ]] && continue
      fail "${file#"$root"/}:${rest%%:*}: $why"
    done < <(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "$root/$folder" || true)
  done
}

# GL's display lists and attribute stack, which the web's GL lacks, only through the seam
# (platform/display_lists.h, platform/gl_features.h); the tests may use GL's own.
gl_desktop_only='\bgl(NewList|EndList|CallList|CallLists|GenLists|DeleteLists|PushAttrib|PopAttrib|PushClientAttrib|PopClientAttrib)[[:space:]]*\('
only_in "$gl_desktop_only" platform/desktop \
  "GL's display lists and attribute stack go through the platform seam (platform/display_lists.h, platform/gl_features.h)"

# Asking which platform this is, anywhere but in the web platform's own sources.
only_in "$platform_question" platform/web \
  "the platform is chosen by the build, behind the platform seam, not asked here" everywhere

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layering rule"
  exit 1
fi
echo "layering: every include points down"
