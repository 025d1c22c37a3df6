#!/usr/bin/env bash
# Starts the real Settings on the X display of xvfb-run, checks that its window comes up with the
# File and Help menus, picks File > Exit with the keyboard as a user would, and expects the program
# to end with status 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
shot=$(mktemp --suffix=.png)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$shot"' EXIT

"$program" &
pid=$!

# The help window opens by itself and takes the focus; the main window takes it back after that,
# for the keys of File > Exit to reach it.
wait_window shown "Instructions for Settings utility"
window=$(focus_window Setup)

# Wait until something is painted in the middle of the window, where the photograph sits.
client_geometry "$window"
middle_painted() {
    local colour
    import -window root -crop 1x1+$((X + WIDTH / 2))+$((Y + HEIGHT / 2)) "$shot" 2>/dev/null || return 1
    colour=$(convert "$shot" -format '%[hex:p{0,0}]' info: 2>/dev/null || true)
    [ -n "$colour" ] && [ "$colour" != "FFFFFF" ] && [ "$colour" != "000000" ]
}
wait_until "the photograph was not drawn in the middle of the window" middle_painted

exit_through_file_menu "$pid"
[ "$EXIT_STATUS" = 0 ] || { echo "Settings ended with status $EXIT_STATUS"; exit 1; }
echo "Settings ended through File > Exit with status 0"
