#!/usr/bin/env bash
# Damaged, hostile and unusual data files, one kind of damage a row, each on a fresh copy of the
# generated pic/ and sfx/: the real binary is started, New clicked, about a second played, Esc
# and Exit. Every row must end with the status and the stderr lines it expects, with the game's
# peak resident memory below 400 MB. The time from the New click to the first play frame is
# measured and printed beside the intact files' (a loaded machine decides it, so it is reported,
# not asserted).
# Usage: damaged_files.sh <path-to-velmor> <build-dir>
#   VELMOR_DAMAGED_ROWS=<regex> runs only the rows whose names match.
#   VELMOR_E2E_SANITIZED=1 when the game is a sanitizer build (see the memory limit below).
#   (the build folder only supplies the generated pictures and sounds, so a sanitizer build of
#   the game can run on the pictures of the main build)
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"

require_built pic/back/menuback.jpg pic/back/level1/00.jpg pic/GUI/font00.tga sfx/fire.wav

# The game's bound. A sanitizer build (VELMOR_E2E_SANITIZED=1) keeps shadow memory and redzones
# besides, about as much again: it is held to twice the bound, which still catches any picture
# or sound that takes gigabytes.
limit_kb=$((400 * 1024))
[ -z "${VELMOR_E2E_SANITIZED:-}" ] || limit_kb=$((800 * 1024))

# tga_header <type> <width> <height> <depth>: an 18-byte TGA with nothing after it.
tga_header() {
  local w=$2 h=$3
  printf "\\x00\\x00\\x$(printf %02x "$1")\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
  printf "\\x$(printf %02x $((w & 255)))\\x$(printf %02x $((w >> 8)))"
  printf "\\x$(printf %02x $((h & 255)))\\x$(printf %02x $((h >> 8)))"
  printf "\\x$(printf %02x "$4")\\x00"
}

# marker_at <file> <second marker byte, hex>: the offset of the first 0xFF <byte> in the file.
marker_at() {
  LC_ALL=C grep -obUaP "\\xFF\\x$2" "$1" | head -1 | cut -d: -f1
}

# poke <file> <offset> <hex bytes...>: overwrites bytes in place.
poke() {
  local file=$1 at=$2 bytes=""
  shift 2
  for b in "$@"; do bytes+="\\x$b"; done
  printf "$bytes" | dd of="$file" bs=1 seek="$at" conv=notrunc status=none
}

# frame_size <jpeg> <width> <height>: the baseline frame header (SOF0) made to declare that size.
frame_size() {
  local at
  at=$(marker_at "$1" C0)
  [ -n "$at" ] || { fail "$1 has no baseline frame header"; return; }
  poke "$1" $((at + 5)) "$(printf %02x $(($3 >> 8)))" "$(printf %02x $(($3 & 255)))" \
       "$(printf %02x $(($2 >> 8)))" "$(printf %02x $(($2 & 255)))"
}

# The damage of each row, applied inside the copy. "Expect" lists the distinct stderr lines of a
# run that ends with status 0; a fatal row gives libjpeg's message instead and ends with status 1.
damage_intact() { :; }
damage_lying_tga() {
  tga_header 10 16384 16384 32 >pic/GUI/font00.tga     # run-length
  tga_header 2 16384 16384 32 >pic/hero/stay/00.tga    # uncompressed
}
damage_lying_jpeg() {
  frame_size pic/back/menuback.jpg 65500 65500
  frame_size pic/back/level1/12.jpg 30000 30000
}
damage_not_regular() {
  rm pic/GUI/font00.tga pic/box/00.tga pic/flame/00.tga pic/back/level1/01.jpg sfx/fire.wav sfx/walk.wav
  mkfifo pic/GUI/font00.tga pic/back/level1/01.jpg sfx/fire.wav
  mkdir pic/box/00.tga sfx/walk.wav
  ln -s /dev/zero pic/flame/00.tga
}
damage_garbage_jpeg() { printf 'garbage, not a picture' >pic/back/level1/00.jpg; }
damage_cut_jpeg() {
  head -c 300 pic/back/level1/00.jpg >"$work/cut.jpg"
  mv "$work/cut.jpg" pic/back/level1/00.jpg
}
damage_broken_quantisation_table() {
  local at
  at=$(marker_at pic/back/level1/00.jpg DB)
  poke pic/back/level1/00.jpg $((at + 4)) 0f   # table index 15 of 4
}

# le32 <file> <offset> <value>: a little-endian 32-bit field overwritten.
le32() {
  poke "$1" "$2" "$(printf %02x $(($3 & 255)))" "$(printf %02x $((($3 >> 8) & 255)))" \
       "$(printf %02x $((($3 >> 16) & 255)))" "$(printf %02x $((($3 >> 24) & 255)))"
}
# The generated sounds have the 44-byte canonical header: the rate at 24, the data length at 40.
damage_wav_low_rates() {
  le32 sfx/fire.wav 24 0
  le32 sfx/walk.wav 24 1
  le32 sfx/hit.wav 24 2
  le32 sfx/explode.wav 24 20
}
damage_wav_lies() {
  le32 sfx/fire.wav 24 30                 # once made 135 MB of the 264 KB loop
  le32 sfx/walk.wav 24 100000000
  le32 sfx/hit.wav 40 4294967295          # data past the end of the file
  poke sfx/explode.wav 20 02              # ADPCM, which SDL_mixer would decode
}

# Every picture at the largest size its use allows (twice the game's own each way): the most
# that honest replacements can cost. One file a size, copied over the pictures of that size.
damage_at_bound() {
  convert -size 1024x1024 gradient:orange-navy -quality 90 "$work/tile.jpg"
  convert -size 512x128 gradient:white-black -quality 90 "$work/button.jpg"
  local f size
  for f in pic/back/level1/*.jpg pic/back/menuback.jpg; do cp "$work/tile.jpg" "$f"; done
  for f in pic/GUI/btn*.jpg; do cp "$work/button.jpg" "$f"; done
  for size in 128x64:pic/wall/00.tga 256x128:pic/wall/01.tga 128x128:pic/GUI/health.tga; do
    convert -size "${size%%:*}" xc:'rgba(200,90,40,0.6)' -depth 8 "${size#*:}"
  done
  convert -size 512x512 xc:'rgba(250,200,60,0.7)' -depth 8 "$work/square.tga"
  convert -size 256x512 xc:'rgba(90,60,30,0.9)' -depth 8 "$work/tall.tga"
  convert -size 256x256 xc:'rgba(120,80,40,1)' -depth 8 "$work/box.tga"
  for f in pic/flame/*.tga pic/GUI/font00.tga; do cp "$work/square.tga" "$f"; done
  for f in pic/hero/*/*.tga pic/expdoor/*.tga; do cp "$work/tall.tga" "$f"; done
  for f in pic/box/*.tga; do cp "$work/box.tga" "$f"; done
}
# A tile as large as GL allows, refused at its header as an honest one would be (5.5 MB once
# cost 2.2 GB), and one just past its bound.
damage_over_bound() {
  frame_size pic/back/level1/05.jpg 16384 16384
  convert -size 1025x1024 gradient:orange-navy -quality 90 pic/back/level1/06.jpg
  convert -size 257x512 xc:'rgba(90,60,30,0.9)' -depth 8 pic/hero/stay/00.tga
}
# scan_bomb <jpeg> <scans>: the first scan's header repeated with no data before the end: libjpeg
# makes a pass over the picture for each.
scan_bomb() {
  convert "$1" -interlace JPEG "$work/progressive.jpg"
  local at length size header
  at=$(marker_at "$work/progressive.jpg" DA)
  length=$((16#$(od -An -tx1 -j $((at + 2)) -N2 "$work/progressive.jpg" | tr -d ' ')))
  header=$(od -An -tx1 -v -j "$at" -N $((length + 2)) "$work/progressive.jpg" | tr -s ' \n' ' ' | sed 's/ *$//; s/^ *//; s/ /\\x/g')
  size=$(stat -c %s "$work/progressive.jpg")
  {
    head -c $((size - 2)) "$work/progressive.jpg"
    # printf repeats its format for each argument, and %.0s prints none of it.
    printf "%.0s\\x$header" $(seq "$2")
    printf '\xff\xd9'
  } >"$1"
}
damage_scan_bomb() {
  scan_bomb pic/back/level1/03.jpg 5000
  scan_bomb pic/back/menuback.jpg 5000
}

# row <name> <status> <expected stderr lines...>
rows=(
  "intact|0|"
  "lying_tga|0|Unable to load TGA File!: pic/GUI/font00.tga;Unable to load TGA File!: pic/hero/stay/00.tga"
  "lying_jpeg|0|Unable to load JPG File!: pic/back/level1/12.jpg;Unable to load JPG File!: pic/back/menuback.jpg"
  "not_regular|0|Unable to load JPG File!: pic/back/level1/01.jpg;Unable to load TGA File!: pic/GUI/font00.tga;Unable to load TGA File!: pic/box/00.tga;Unable to load TGA File!: pic/flame/00.tga;Unable to load WAV File!: sfx/fire.wav;Unable to load WAV File!: sfx/walk.wav"
  "wav_low_rates|0|Unable to load WAV File!: sfx/fire.wav;Unable to load WAV File!: sfx/walk.wav;Unable to load WAV File!: sfx/hit.wav;Unable to load WAV File!: sfx/explode.wav"
  "wav_lies|0|Unable to load WAV File!: sfx/fire.wav;Unable to load WAV File!: sfx/walk.wav;Unable to load WAV File!: sfx/hit.wav;Unable to load WAV File!: sfx/explode.wav"
  "at_bound|0|"
  "over_bound|0|Unable to load JPG File!: pic/back/level1/05.jpg;Unable to load JPG File!: pic/back/level1/06.jpg;Unable to load TGA File!: pic/hero/stay/00.tga"
  "scan_bomb|0|Corrupt JPEG data: premature end of data segment;Unable to load JPG File!: pic/back/level1/03.jpg;Unable to load JPG File!: pic/back/menuback.jpg"
  "garbage_jpeg|1|Not a JPEG file: starts with 0x67 0x61;Unable to load JPG File!: pic/back/level1/00.jpg"
  "cut_jpeg|1|Premature end of JPEG file;Invalid JPEG file structure: missing SOS marker;Unable to load JPG File!: pic/back/level1/00.jpg"
  "broken_quantisation_table|1|Bogus DQT index 15;Unable to load JPG File!: pic/back/level1/00.jpg"
)

# The first play frame replaces the menu once loading is done, unless the damage ends the game.
play_shown_or_ended() { game_ended || play_shown play; }

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0; }

now() { date +%s.%N; }


declare -A seconds peaks
intact_seconds=

rows_failed=0
for row in "${rows[@]}"; do
  IFS='|' read -r name expect_status expect_lines <<<"$row"
  [[ "$name" =~ ${VELMOR_DAMAGED_ROWS:-.} ]] || continue
  say "$name"
  failures_before=$failures
  dir="$work/$name"
  mkdir -p "$dir"
  cp -r "$build/pic" "$build/sfx" "$dir/"
  (cd "$dir" && "damage_$name")

  if ! start "$dir" SDL_AUDIODRIVER=dummy; then
    rows_failed=$((rows_failed + 1))
    continue
  fi
  xdotool mousemove "${away[@]}"
  if ! poll 600 menu_drawn menu; then
    fail "$name: the menu's New button was not drawn within a minute"
    kill_game
    rows_failed=$((rows_failed + 1))
    continue
  fi
  began=$(now)
  # The click stays latched until the pointer moves, so it moves away only once the click is taken.
  xdotool mousemove "${on_new[@]}" click 1
  # Generous: a sanitizer build on a loaded two-core machine loads slowly.
  shown=0
  poll 1200 play_shown_or_ended && shown=1
  xdotool mousemove "${away[@]}"
  if [ "$shown" = 0 ]; then
    fail "$name: neither a play frame nor the end of the game within two minutes of New"
    kill_game
    rows_failed=$((rows_failed + 1))
    continue
  fi

  if [ "$expect_status" = 0 ]; then
    if game_ended; then
      status=0
      wait "$pid" || status=$?
      pid=
      fail "$name: the game ended with status $status on New: $(cat "$work/stderr")"
      rows_failed=$((rows_failed + 1))
      continue
    fi
    seconds[$name]=$(awk -v a="$began" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
    [ "$name" = intact ] && intact_seconds=${seconds[$name]}
    sleep 1  # about a second of play
    peaks[$name]=$(peak_kb)
    # Held until the menu is back, so that a slow tick cannot miss it.
    xdotool keydown Escape
    poll 600 menu_again menu menu-again || fail "$name: Esc did not bring back the menu"
    xdotool keyup Escape
    xdotool mousemove "${on_exit[@]}" click 1
    status=running
    if poll 600 game_ended; then
      status=0
      wait "$pid" || status=$?
      pid=
    fi
  else
    # A fatal JPEG error ends the game while it loads; a play frame instead is a failure.
    poll 600 game_ended || true
    status=running
    if game_ended; then
      status=0
      wait "$pid" || status=$?
      pid=
    fi
  fi
  kill_game

  [ "$status" = "$expect_status" ] || fail "$name: status '$status', expected $expect_status"
  if [ "$expect_status" = 0 ]; then
    # Every expected line, and nothing else (a refused menu picture is refused again after Esc).
    got=$(sort -u "$work/stderr")
    want=$(tr ';' '\n' <<<"$expect_lines" | sed '/^$/d' | sort -u)
  else
    # libjpeg's message, then the line that names the file, and the game ends there.
    got=$(cat "$work/stderr")
    want=$(tr ';' '\n' <<<"$expect_lines")
  fi
  [ "$got" = "$want" ] || fail "$name: stderr was
$(cat "$work/stderr")
-- expected
$want"
  if [ -n "${peaks[$name]:-}" ]; then
    [ "${peaks[$name]}" -gt 0 ] || fail "$name: no peak resident size read from /proc/$pid/status"
    [ "${peaks[$name]}" -lt "$limit_kb" ] || fail "$name: peak resident memory ${peaks[$name]} kB, limit $limit_kb kB"
  fi
  rm -rf "$dir"
  [ "$failures" = "$failures_before" ] || rows_failed=$((rows_failed + 1))
done

say "time from New to the first play frame, and peak resident memory"
ran=0
for row in "${rows[@]}"; do
  name=${row%%|*}
  [[ "$name" =~ ${VELMOR_DAMAGED_ROWS:-.} ]] && ran=$((ran + 1))
  [ -n "${seconds[$name]:-}" ] || continue
  extra=$(awk -v a="${seconds[$name]}" -v b="${intact_seconds:-0}" 'BEGIN { printf "%+.1f", a - b }')
  printf -- '-- %-28s %5s s (%s s against intact)  %6s kB\n' "$name" "${seconds[$name]}" "$extra" "${peaks[$name]}"
done

echo "damaged_files: $((ran - rows_failed)) passed, $rows_failed failed"
[ "$failures" = 0 ]
