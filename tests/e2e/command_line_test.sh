#!/usr/bin/env bash
# A browse through the development host, then its command line, typed at as a person types:
# Escape ends the browse with nil and leaves every key of the state file with the remembered
# drawing's name emptied; then the keys go to the command line with no click, a line that leaves
# a list open waits for the rest, and a bare word is a command name. Checked by what the host
# echoes on standard output.
# Usage: command_line_test.sh BIN_DIR REPO_ROOT SCREENSHOT_DIR
source "$(dirname "$0")/common.sh" "$@"
printf '[CurrentPath]\r\nPath=\r\nName=plan.dwg\r\nShellPath=\r\n\r\n[Size]\r\nSplitterSize=180\r\nWindowWidth=900\r\nWindowHeight=600\r\n\r\n[View]\r\nPictureWidth=0\r\nPictureHeight=0\r\nSort=1\r\n\r\n' >"$state"

"$run" "$bin/devhost.exe" --eval '(Lumvex 0 0 "" "Insert" "Close")' >"$work/out" 2>"$work/err" &
host=$!
window frame '^ombra3$'
# Escape, until the browse has ended: a key that comes while the frame takes the focus is lost.
escaped() {
  xdotool windowactivate --sync "$frame" >/dev/null 2>&1 || xdotool windowfocus "$frame" >/dev/null 2>&1
  xdotool key --clearmodifiers Escape >/dev/null 2>&1
  sleep 0.3
  ! shown '^ombra3$'
}
until_true 20 escaped || stop "waiting for Escape to end the browse"
printed() { grep -q -x -F "$1" <(tr -d '\r' <"$work/out"); }
until_true 10 printed nil || stop "waiting for the browse's nil on the command line"
check "state file: every key, the name emptied" "[CurrentPath]
Path=
Name=
ShellPath=

[Size]
SplitterSize=180
WindowWidth=900
WindowHeight=600

[View]
PictureWidth=173
PictureHeight=143
Sort=1" "$(tr -d '\r' <"$state")"

# No click: the keys go wherever the keyboard is once the browse has ended.
xdotool type --delay 60 '(+ 1'
xdotool key Return
xdotool type --delay 60 '2)'
xdotool key Return
xdotool type --delay 60 'line'
xdotool key Return
until_true 10 printed 'Unknown command "LINE".'
import -window root "$shots/command-line.png"
window console '^Lumvex development host$'
xdotool windowactivate --sync "$console" >/dev/null 2>&1
xdotool key alt+F4
check "the command line after a browse" 'Command: (Lumvex 0 0 "" "Insert" "Close")
nil
Command: (+ 1
(_> 2)
3
Command: line
Unknown command "LINE".' "$(ended)"

summary command_line
