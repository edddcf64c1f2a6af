# Screenshots and what they show, for the end-to-end scripts (sourced by common.bash).
# A <shot> is a name: the picture $work/<shot>.png. A <picture> is a path. Window coordinates
# have y from the top; the game's 800 x 600 window sits at the screen's top left.

# shot <shot>: grabs the window's 800 x 600 (on a larger screen, the part of it under the window).
shot() { import -window root -crop 800x600+0+0 +repage "$work/$1.png"; }

# screen_shot <shot>: grabs the whole screen, whatever its size (a full-screen window fills it).
screen_shot() { import -window root "$work/$1.png"; }

# crop <shot> <w> <h> <x> <y> <new shot>: that region of a shot as a shot of its own.
crop() { convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage "$work/$6.png"; }

# rmse <picture> <picture> -> the root mean square difference of two pictures of one size, 0..1.
rmse() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/^[^(]*\(([^)]*)\).*/\1/' || true
}

# differing_pixels <picture> <picture> -> how many pixels differ at all.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 | sed -E 's/ .*//' || true
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }  # above <a> <b>: a > b, as numbers

# mean_of <shot> <w> <h> <x> <y> -> the mean of all channels in the region, 0..1.
mean_of() {
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -format '%[fx:mean]' info:
}

# brightest <shot> <w> <h> <x> <y> -> the largest channel value in the region, 0..1 (0: all black).
brightest() {
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -format '%[fx:maxima]' info:
}

# ink <shot> <w> <h> <x> <y> -> the share of near-white pixels in the region, 0..1 (the font's
# letters are white).
ink() {
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -fx 'r>0.7 && g>0.7 && b>0.7 ? 1 : 0' \
    -format '%[fx:mean]' info:
}

# --- The menu and the play frame ---------------------------------------------------------------
# The menu's background is 600 wide and the strip right of it black; New's picture covers
# 412..667 x 63..126, Exit's 522..777 x 173..236.

# menu_drawn <shot>: grabs the window; true once it shows a menu frame: New's picture is drawn
# (frames come whole, so the background is there too). Poll it: nothing waits for frames.
menu_drawn() {
  shot "$1"
  [ "$(brightest "$1" 10 10 535 90)" != 0 ]
}

# menu_again <first> <shot>: grabs the window; true once it shows the menu as the shot <first>
# did (the pointer off the buttons in both): the two differ by an RMSE below 0.002.
menu_again() {
  shot "$2"
  above 0.002 "$(rmse "$work/$1.png" "$work/$2.png")"
}

# but_new <shot> <new shot>: the shot with New's picture painted black, for comparing menus
# while the pointer rests on New and lights it.
but_new() { convert "$work/$1.png" -fill black -draw 'rectangle 412,63 667,126' "$work/$2.png"; }

# new_lit <first> <shot>: grabs the window; true once New's picture is brighter than the shot
# <first> showed it (the glow lights the button under the pointer).
new_lit() {
  shot "$2"
  above "$(mean_of "$2" 256 64 412 63)" "$(mean_of "$1" 256 64 412 63)"
}

# play_shown <shot>: grabs the window; true once a play frame shows: the strip that is black in
# the menu shows the level.
play_shown() {
  shot "$1"
  [ "$(brightest "$1" 100 100 650 250)" != 0 ]
}

# --- Where the camera is ---------------------------------------------------------------------
# While the camera's y is at its top clamp (the top floor), window row r is level row r and window
# column x is level column x - camera x. level_top is the level's top 600 rows, made from the
# generated tiles on first use.
level_top="$work/level-top.png"
make_level_top() {
  [ -f "$level_top" ] && return 0
  local tiles="$build/pic/back/level1"
  convert \( "$tiles/12.jpg" "$tiles/13.jpg" "$tiles/14.jpg" "$tiles/15.jpg" +append \) \
          \( "$tiles/08.jpg" "$tiles/09.jpg" "$tiles/10.jpg" "$tiles/11.jpg" +append \) \
          -append -crop 2048x600+0+0 +repage "$level_top"
  convert "$level_top" -crop 2048x100+0+100 +repage "$work/level-strip.png"
}

# camera_fit <shot> -> "<camera x> <error>": finds a 160 x 100 patch of the shot (right of the
# hero, below the ceiling) in the level's picture; the error is the match's RMSE (0 = exact).
camera_fit() {
  make_level_top
  convert "$work/$1.png" -crop 160x100+560+100 +repage "$work/$1-patch.png"
  local out
  out=$(compare -metric RMSE -subimage-search "$work/level-strip.png" "$work/$1-patch.png" null: 2>&1 || true)
  echo "$((560 - $(sed -E 's/.*@ ([0-9]+),.*/\1/' <<<"$out"))) $(sed -E 's/^[^(]*\(([^)]*)\).*/\1/' <<<"$out")"
}

# camera_x <shot> -> the camera x alone (smaller is further right in the level).
camera_x() {
  local fit
  fit=$(camera_fit "$1")
  echo "${fit%% *}"
}
