#!/usr/bin/env bash
# Lays every generated picture out on contact sheets (PNG) for a look by eye.
# Usage: tools/contact_sheet.sh <folder with pic/> <output folder>
set -euo pipefail
src=$1/pic
out=$2
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# TGA sprites keep their stored row order; auto-orient shows them upright.
sheet() {
  local name=$1 tile=$2 geom=$3; shift 3
  local i=0 files=()
  for f in "$@"; do
    convert "$f" -auto-orient "$tmp/$name-$(printf %03d $i).png"
    files+=("$tmp/$name-$(printf %03d $i).png"); i=$((i + 1))
  done
  montage -background '#3a3a3a' "${files[@]}" -tile "$tile" -geometry "$geom" "$out/$name.png"
}
sheet hero 16x 128x256+2+2 "$src"/hero/stay/*.tga "$src"/hero/run/*.tga "$src"/hero/jump/*.tga "$src"/hero/couch/*.tga
sheet flame 8x 256x256+2+2 "$src"/flame/*.tga
sheet expdoor 9x 128x256+2+2 "$src"/expdoor/*.tga
sheet props 6x +4+4 "$src"/box/*.tga "$src"/wall/*.tga "$src"/GUI/health.tga "$src"/GUI/font00.tga
sheet menu 2x +4+4 "$src"/back/menuback.jpg "$src"/GUI/btnnew.jpg "$src"/GUI/btnexit.jpg "$src"/GUI/btnglow.jpg
# The level: tile row 0 is the bottom, so stack rows top first.
for r in 3 2 1 0; do
  convert "$src"/back/level1/$(printf %02d $((r * 4))).jpg "$src"/back/level1/$(printf %02d $((r * 4 + 1))).jpg \
          "$src"/back/level1/$(printf %02d $((r * 4 + 2))).jpg "$src"/back/level1/$(printf %02d $((r * 4 + 3))).jpg \
          +append "$tmp/row$r.png"
done
convert "$tmp"/row3.png "$tmp"/row2.png "$tmp"/row1.png "$tmp"/row0.png -append "$out/level.png"
convert "$out/level.png" -resize 50% "$out/level_small.png"
