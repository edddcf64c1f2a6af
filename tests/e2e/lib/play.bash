# Driving a play-through from the keyboard and seeing what it did (sourced by common.bash):
# pausing, walking the hero right, and Esc back to the menu. Every wait polls for what the game
# must show, for minutes: a busy machine only makes it slower.

# paused_banner <shot>: "PAUSED" at scale 2 (glyphs from x 334 to 466, window rows 48 to 80)
# is drawn over the play frame.
paused_banner() { above "$(ink "$1" 132 32 334 48)" 0.05; }

# shows_paused: grabs the window to $work/now.png; true once the banner shows.
shows_paused() { shot now && paused_banner now; }

# shows_running: true once a frame without the banner shows. Only the banner's part of the
# screen is grabbed, since the game runs while this looks; a frame without the banner is drawn
# only by a tick, so it shows the game running again.
shows_running() {
  import -window root -crop 132x32+334+48 +repage "$work/banner.png"
  above 0.001 "$(convert "$work/banner.png" -fx 'r>0.7 && g>0.7 && b>0.7 ? 1 : 0' -format '%[fx:mean]' info:)"
}

# stays_paused <shot>: from the paused frame in <shot>, the frame stays as it is while the mixer
# writes on (the later frame is kept as paused-2), no sound is mixed meanwhile, and PAUSED is
# over it.
stays_paused() {
  next_stretch
  local loud=$stretch_loud
  shot paused-2
  [ "$(differing_pixels "$work/$1.png" "$work/paused-2.png")" = 0 ] ||
    fail "the paused frame changed while 8 buffers of sound were mixed"
  [ "$loud" = 0 ] || fail "sound was mixed while paused ($loud loud bytes in 8 buffers)"
  paused_banner "$1" || fail "no PAUSED over the paused frame"
}

pause_game() {  # pause_game <what failed>: P, and the banner shows (the frame is in now.png)
  xdotool key p
  poll 600 shows_paused || fail "$1"
}
resume_game() {  # resume_game [what failed]: P, and a tick has drawn a frame without the banner
  xdotool key p
  poll 600 shows_running || fail "${1:-P did not resume (the banner stayed, or no tick drew a frame)}"
}

# walked_to <x>: grabs the window to now.png; true once the camera is at x or further right.
walked_to() { shot now && [ "$(camera_x now)" -le "$1" ]; }

# walk_on <x>: from a pause (its frame in now.png), walks the hero right in spells until the
# camera is at x or further right; the camera is found between spells, paused, so the hero walks
# little further than he must while the fire spreads. In each spell P resumes, and only once a
# running frame shows is Right held, for the spell, with P pressed at its end by the same xdotool
# command: the hero walks for the spell alone, however long the looks between take. Right is let
# go once the pause shows. Each spell is sized by how far the last one took him (twice as long
# after one that took him nowhere), and never longer than what is left at his full pace (3 units
# a tick, at most 100 ticks a second), so a machine that speeds up cannot carry him past x by
# more than a fifth of a second's walk. How long a spell really lasts decides only how many there
# are.
walk_on() {
  local deadline=$((SECONDS + 240)) at spell=0.2 was
  at=$(camera_x now)
  while [ "$at" -gt "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    resume_game
    xdotool keydown Right sleep "$spell" key p
    poll 600 shows_paused || fail "P did not pause"
    xdotool keyup Right
    was=$at
    at=$(camera_x now)
    spell=$(awk -v t="$spell" -v moved="$((was - at))" -v left="$((at - $1))" \
      'BEGIN { n = moved > 0 ? 0.8 * t * left / moved : 2 * t; cap = left / 300
               if (n > cap) n = cap; if (n < 0.2) n = 0.2; print n }')
  done
}

# walk_right_to <x> <what failed>: in a running play-through, pauses and walks the hero right in
# spells until the camera is at x or further right; leaves the game paused with Right released.
walk_right_to() {
  pause_game "P did not pause"
  walk_on "$1" || fail "$2"
}

# run_paused <shot>: from a pause, lets the game run with no key held for a few ticks, pauses
# it again and keeps the paused frame as <shot>.
run_paused() {
  resume_game
  sleep 0.2
  pause_game "P did not pause"
  cp "$work/now.png" "$work/$1.png"
}

# stood_then_walks <prefix> <where Right was released>: from a pause, two short runs with no key
# held must leave the camera where it was; then, with Right held, the hero must walk on, or the
# still check proved nothing. Keeps <prefix>-1, -2 and -walked, and sets cam_1, cam_2 and cam_3.
stood_then_walks() {
  run_paused "$1-1"
  run_paused "$1-2"
  cam_1=$(camera_x "$1-1")
  cam_2=$(camera_x "$1-2")
  [ "$cam_1" = "$cam_2" ] || fail "the hero walked on after Right was released $2 (camera x $cam_1 -> $cam_2)"
  walk_on "$((cam_2 - 1))" || fail "the hero could not walk on after Right was released $2"
  cp "$work/now.png" "$work/$1-walked.png"
  cam_3=$(camera_x "$1-walked")
}

# to_menu <first menu> <what failed>: Esc held until the menu shows as the shot <first menu>
# did (grabbed to now.png). A press and release read in one step would never be seen held.
to_menu() {
  xdotool keydown Escape
  poll 600 menu_again "$1" now || fail "$2"
  xdotool keyup Escape
}

# start_playing <first menu> [game options...]: starts the game in the build folder with its sound
# written to $audio, keeps the first menu frame as the shot <first menu> (the pointer away from
# the buttons) and starts a play-through with Enter. False if any of it failed.
start_playing() {
  local first=$1
  shift
  start "$build" "${disk_audio[@]}" -- "$@" || return 1
  xdotool mousemove "${away[@]}"
  poll 600 menu_drawn "$first" || { fail "the menu did not show"; return 1; }
  xdotool key Return
  poll 600 play_shown now || { fail "Enter in the menu did not start a play-through"; return 1; }
}
