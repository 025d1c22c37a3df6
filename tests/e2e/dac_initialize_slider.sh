#!/usr/bin/env bash
# Starts the real DAC on the X display of xvfb-run, its driver library serving one MX-4820 and
# tracing every call. Presses Enter, which the default button Initialize takes, clicks the slider
# at its lower end (which gives it the focus and leaves it where it is) and moves it one line with
# the Right key; checks each call that reached the library, then ends the program with its Exit
# button's accelerator (Alt+X) and expects status 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
trace=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$trace"' EXIT

HWLINK_SIM_CARDS=7E21 HWLINK_SIM_TRACE="$trace" "$program" &
pid=$!

window=$(focus_window "Win32 DAC Sample")

# expect_trace LINE...: waits until the trace holds exactly these lines.
trace_is() { [ "$(cat "$trace")" = "$1" ]; }
expect_trace() {
    local expected
    expected=$(printf '%s\n' "$@")
    wait_until "the driver library's calls did not come to the expected ones" trace_is "$expected" && return 0
    echo "the driver library was called with:"
    cat "$trace"
    echo "expected:"
    echo "$expected"
    exit 1
}

expect_trace "GetNumCards" "QueryCardInfo 0"

xdotool key Return
expect_trace "GetNumCards" "QueryCardInfo 0" "RelOutPortB 0 16 1"

# The slider lies at 10, 64 in the window (8, 16 for its group box, 2, 48 within that).
client_geometry "$window"
xdotool mousemove $((X + 10 + 4)) $((Y + 64 + 8)) click 1
xdotool key Right
expect_trace "GetNumCards" "QueryCardInfo 0" "RelOutPortB 0 16 1" "RelOutPort 0 12 1"

xdotool key alt+x
wait_for_exit "$pid"
[ "$EXIT_STATUS" = 0 ] || { echo "DAC ended with status $EXIT_STATUS"; exit 1; }
echo "DAC wrote Initialize and the slider's word to card 0 and ended through Exit with status 0"
