#!/usr/bin/env bash
# The folder tree driven with real X input through the development host: a start folder typed
# in another letter case, the next browses opening at the remembered folder, and its defaults
# set through a right click on its tree item: taken with an accepted drawing, then dropped with
# "Use current layer". (Folders chosen with the keys and Tab over to the drawings: keys_test.sh;
# the loading animation of a folder's children: WaitingTreeTest, on the classes the folder tree
# is made of.)
# Everything lies on a drive of the script's own, so each key can only reach what it made.
# Usage: tree_test.sh BIN_DIR REPO_ROOT SCREENSHOT_DIR
source "$(dirname "$0")/common.sh" "$@"
mkdir -p "$world/Plans/Details" "$world/Plans/Archive"
python3 "$root/tools/make_sample_drawings.py" "$work/one" 1 >/dev/null && mv "$work"/one/* "$world/Plans/Details/plan.dwg"
plans="$drive\\Plans"
ini="$world/Plans/Details/datains.ini"

browse() {  # browse START-FOLDER: runs a browse call in the background
  "$run" "$bin/devhost.exe" --batch --layers "0=7;WALLS=1" --eval "(Lumvex 0 0 \"${1//\\/\\\\}\" \"Insert\" \"Close\")" \
    >"$work/out" 2>"$work/err" &
  host=$!
}

finish() {  # finish NAME: Escape ends the browse with nil; a key that comes while the frame takes the focus is lost
  escaped() { keys "$frame" Escape; sleep 0.3; ! kill -0 "$host" 2>/dev/null; }
  until_true 20 escaped
  check "$1: Escape gives nil" "nil" "$(ended)"
}

printf '[Size]\r\nSplitterSize=260\r\nWindowWidth=1000\r\nWindowHeight=700\r\n' >"$state"
browse "$(echo "$plans\\Details" | tr '[:lower:]' '[:upper:]')\\"
window frame 'Details$'
placed "$frame" 1000 700
must "a start folder in other case opens the folder" "$plans\\Details" "$(title "$frame")"
finish "first browse"

settings() {  # settings: right click on the shown folder's tree item and choose the menu
  local item
  locate item tree-item "$drive"
  # Under a busy X server the first click of a popup menu is now and then lost: try again.
  for _ in 1 2 3; do
    xdotool mousemove $(middle "$item") click 3 sleep 0.3 key f
    until_true 3 shown '^Folder settings$' && break
    xdotool key Escape
  done
  window dialog '^Folder settings$'
}

browse ""
window frame 'Details$'
placed "$frame" 1000 700
must "the next browse opens at the remembered folder" "$plans\\Details" "$(title "$frame")"
settings
# From the keyboard alone: the check box, then Tab to the layer, the colour swatch (Space opens
# the colour dialog) and the command.
keys "$dialog" alt+u Tab
xdotool type --delay 80 WALLS
keys "$dialog" Tab space
window colors '^Select Color$'
keys "$colors" 1 Return
until_true 10 eval '! shown "^Select Color$"' || stop "waiting for the colour dialog to close"
keys "$dialog" Tab
xdotool type --delay 80 MYCMD
keys "$dialog" Return
saved_as() { [ "$(tr -d '\r' <"$ini" 2>/dev/null | xargs)" == "$1" ]; }
expected_ini="[Default Parameters] Layer=WALLS Lisp command=MYCMD Color=1"
until_true 10 saved_as "$expected_ini"
check "folder settings saved" "$expected_ini" "$(tr -d '\r' <"$ini" 2>/dev/null | xargs)"
locate drawing tile "$drive" plan.dwg
xdotool mousemove $(middle "$drawing") click --repeat 2 --delay 80 1
check "the accepted drawing carries the folder's defaults" \
  "(\"${plans//\\/\\\\}\\\\Details\\\\plan.dwg\" (\"WALLS\" \"1\" \"MYCMD\"))" "$(ended)"

browse ""
window frame 'plan.dwg$'
placed "$frame" 1000 700
locate chosen_item tree-item "$drive"
locate above tree-item "$drive" -1
xdotool mousemove $(middle "$above") click 3 sleep 0.5 key Escape  # Archive, just above
locate now tree-item "$drive"
check "another folder's menu leaves the selection on the folder shown" "$chosen_item" "$now"
check "another folder's menu leaves the title" "$plans\\Details\\plan.dwg" "$(title "$frame")"
settings
keys "$dialog" alt+u Tab BackSpace Return
until_true 10 eval '[ ! -e "$ini" ]'
check "current layer without a command removes datains.ini" "removed" "$([ -e "$ini" ] || echo removed)"
finish "third browse"

summary tree
