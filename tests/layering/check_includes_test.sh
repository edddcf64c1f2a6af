#!/usr/bin/env bash
# The layering check on small planted trees: a clean one passes, and each kind of broken
# include (upward, sideways, a display header in the pure world, no folder named, a folder
# without a rule, one platform's header or the platform's name outside its seam) makes it fail
# and name the offending line.
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/check_includes.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# tree <name> <file> <line>...: a minimal clean tree plus one file of the given lines.
tree() {
  local dir=$tmp/$1 file=$2
  shift 2
  mkdir -p "$dir"/{platform,input,gfx,game,play,menu,app,tools}
  printf '#include <cstdint>\n' >"$dir/platform/clock.h"
  printf '#include "platform/clock.h"\n' >"$dir/gfx/texture.h"
  printf '#include "input/input_state.h"\n#include <cmath>\n' >"$dir/game/hero.h"
  printf '#include "game/rect.h"\n#include <GL/gl.h>\n' >"$dir/menu/menu_button.h"
  printf '#include "game/hero.h"\n#include "gfx/texture.h"\n#include <SDL_mixer.h>\n' >"$dir/play/play_state.h"
  printf '#include "play/play_state.h"\n#include "menu/menu_button.h"\n' >"$dir/app/modes.h"
  mkdir -p "$(dirname "$dir/$file")"
  printf '%s\n' "$@" >>"$dir/$file"
  echo "$dir"
}

failures=0
expect() {  # expect <pass|fail> <text the output must hold> <tree>
  local want=$1 text=$2 dir=$3 out rc=0
  out=$(bash "$check" "$dir" 2>&1) || rc=$?
  if { [ "$want" = pass ] && [ $rc -ne 0 ]; } || { [ "$want" = fail ] && [ $rc -ne 1 ]; } ||
     ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: ${dir#"$tmp"/}: wanted $want with \"$text\", got exit $rc:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

expect pass "every include points down" "$(tree clean tools/door.cpp '#include "game/door_places.h"')"
expect pass "every include points down" "$(tree tests tests/gl/a_test.cpp '#include "app/modes.h"' '#include "gl_test.h"')"
expect fail 'game/hero.cpp:1: game/ may not include "play/play_state.h"' \
  "$(tree upward game/hero.cpp '#include "play/play_state.h"')"
expect fail 'gfx/texture.h:2: gfx/ may not include "input/input_state.h"' \
  "$(tree sideways gfx/texture.h '#  include "input/input_state.h"')"
expect fail 'menu/main_menu.cpp:1: menu/ may not include "game/hero.h"' \
  "$(tree menu_beyond_rect menu/main_menu.cpp '#include "game/hero.h"')"
expect fail 'input/input_state.cpp:1: input/ must build without GL, GLUT or SDL, but includes <GL/glut.h>' \
  "$(tree gl_in_input input/input_state.cpp '#include <GL/glut.h>')"
expect fail 'game/hero.cpp:1: game/ must build without GL, GLUT or SDL, but includes <SDL.h>' \
  "$(tree sdl_in_game game/hero.cpp '#include <SDL.h>')"
expect fail 'game/hero.cpp:1: "hero.h" does not name its folder' \
  "$(tree bare_name game/hero.cpp '#include "hero.h"')"
expect fail 'audio/: sources in a folder without a layering rule' \
  "$(tree new_folder audio/mixer.cpp '#include "platform/clock.h"')"
expect fail 'play/play_state.cpp:1: the platform is chosen by the build, behind the platform seam' \
  "$(tree platform_asked play/play_state.cpp '#ifdef __EMSCRIPTEN__' '#endif')"
expect fail 'app/main.cpp:1: <emscripten.h> belongs behind the platform seam, in platform/web/' \
  "$(tree emscripten_in_app app/main.cpp '#include <emscripten.h>')"
expect fail 'platform/desktop/loop.cpp:1: <emscripten/html5.h> belongs behind the platform seam' \
  "$(tree emscripten_on_desktop platform/desktop/loop.cpp '#include <emscripten/html5.h>')"
expect fail 'app/focus.cpp:1: <X11/Xlib.h> belongs behind the platform seam, in platform/desktop/' \
  "$(tree x_in_app app/focus.cpp '#include <X11/Xlib.h>')"
expect fail 'play/draw.cpp:1: GL'"'"'s display lists and attribute stack go through the platform seam' \
  "$(tree gl_list_in_play play/draw.cpp '    glCallList(quads);')"
expect pass "every include points down" "$(tree gl_list_on_desktop platform/desktop/lists.cpp 'glCallList(name);')"
expect pass "every include points down" \
  "$(tree web_seam platform/web/loop.cpp '#include <emscripten.h>' '#include "platform/clock.h"')"
expect pass "every include points down" "$(tree desktop_seam platform/desktop/focus.cpp '#include <X11/Xlib.h>')"

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "the layering check passes a clean tree and fails on each planted include"
