#!/usr/bin/env bash
# M in a play-through silences the game and a second M brings the sound back, measured in the
# sound the mixer wrote while the game ran, with the hero standing far ahead of the fire.
# Usage: mute.sh <path-to-velmor> <build-dir>
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
require_built pic/back/level1/12.jpg pic/GUI/font00.tga sfx/fire.wav

start_playing menu --seed 7 || finish
walk_right_to -1000 "holding Right did not walk the hero"
resume_game

# m_then_listen: M, then P: the pause showing says that M has been read too. The sound is then
# measured running, into stretch_loud.
m_then_listen() {
  xdotool key m key p
  poll 600 shows_paused || fail "P did not pause"
  resume_game
  next_stretch
}

say "M, then M again"
m_then_listen
muted=$stretch_loud
m_then_listen
unmuted=$stretch_loud
pause_game "P did not pause"
cp "$work/now.png" "$work/unmuted.png"
[ "$muted" = 0 ] || fail "M did not silence the game: $muted loud bytes in 8 buffers"
above "$unmuted" 1000 || fail "a second M did not bring the sound back ($unmuted loud bytes in 8 buffers)"
say "loud bytes in 8 buffers: muted $muted, unmuted again $unmuted"
kill_game
expect_no_clipping

finish
