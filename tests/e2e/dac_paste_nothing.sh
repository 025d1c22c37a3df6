#!/usr/bin/env bash
# Starts the real DAC on the X display of xvfb-run, where nothing owns the clipboard or the
# selection, and pastes into its memo every way a user can: Ctrl+V, Shift+Insert,
# Ctrl+Shift+Insert and a middle click. Qt's text edit crashed inserting that nothing. Then
# types into the memo and ends the program with Alt+X: the events are handled in order, so
# status 0 means every paste was survived.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
trap 'kill "$pid" 2>/dev/null || true' EXIT

HWLINK_SIM_TRACE= "$program" &
pid=$!

window=$(focus_window "Win32 DAC Sample")
# Memo1 lies at 8, 168 in the window, 369 x 105.
client_geometry "$window"
xdotool mousemove $((X + 8 + 100)) $((Y + 168 + 50)) click 1
xdotool key ctrl+v shift+Insert ctrl+shift+Insert
xdotool click 2
xdotool type "still editable"
xdotool key alt+x
wait_for_exit "$pid"
[ "$EXIT_STATUS" = 0 ] || { echo "DAC ended with status $EXIT_STATUS after pasting nothing"; exit 1; }
echo "DAC took every paste of nothing and ended through Exit with status 0"
