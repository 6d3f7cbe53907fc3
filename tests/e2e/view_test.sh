#!/usr/bin/env bash
# The thumbnail view through the development host with real X input: a click, the wheel over a
# tile and the double click that accepts, checked by the frame's title and the printed result
# list. (Ctrl+click, the search box, the picture sizes and a rename started by a double click
# take the same messages in ThumbViewTest; a rename typed with real keys: keys_test.sh.)
# Usage: view_test.sh BIN_DIR REPO_ROOT SCREENSHOT_DIR
source "$(dirname "$0")/common.sh" "$@"


python3 "$root/tools/make_sample_drawings.py" "$world/drawings" 40 --seed 2 >/dev/null
mapfile -t names < <(ls "$world/drawings" | tr 'A-Z' 'a-z' | LC_ALL=C sort)
folder="$drive\\drawings"
printf '[Size]\r\nSplitterSize=150\r\nWindowWidth=1000\r\nWindowHeight=700\r\n\r\n[View]\r\nSort=0\r\n' >"$state"

"$run" "$bin/devhost.exe" --batch --eval "(Lumvex 0 0 \"${folder//\\/\\\\}\\\\\" \"Insert\" \"Close\")" \
  >"$work/out" 2>"$work/err" &
host=$!
window frame "^$drive"
must "the explorer shows the folder" "$folder" "$(title "$frame")"
# The frame shows, and its title names the folder, before it takes its remembered size and
# place and before the view has built its tiles.
placed "$frame" 1000 700

click() {  # click NAME [XDOTOOL-ARGUMENTS...]: clicks the tile of the drawing NAME
  local at
  locate at tile "$drive" "$1"
  shift
  [ $# -gt 0 ] || set -- click 1
  xdotool mousemove $(middle "$at") "$@"
}
shows() {  # shows NAME DRAWING: the frame's title names the drawing once the input is handled
  check "$1" "$folder\\$2" "$(named "$frame" "$folder\\$2")"
}

click "${names[0]}"
shows "a click chooses a drawing" "${names[0]}"
# Four columns: a notch down over the second tile scrolls three whole rows, whose tiles come with them.
locate at tile "$drive" "${names[1]}"
xdotool mousemove $(middle "$at") click 5
until_true 10 eval '! probe tile "$drive" "${names[1]}" >/dev/null' || stop "waiting for the wheel to scroll ${names[1]} away"
xdotool click 1
shows "the wheel scrolls whole rows" "${names[$((3 * 4 + 1))]}"
xdotool key Home

import -window root "$shots/view.png"
click "${names[0]}" click --repeat 2 --delay 80 1

check "the double click accepts" "(\"${folder//\\/\\\\}\\\\${names[0]}\" (\"\" \"\" \"\"))" "$(ended)"

summary view
