#!/usr/bin/env bash
# Starts a DAC built with a broken stored form on the X display of xvfb-run: it must show the fault
# in an error box, name the file and line on standard error, write nothing to any card, and end
# with a non-zero status once the box is answered.
set -euo pipefail
program=$1
errors=$(mktemp)
trace=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$errors" "$trace"' EXIT

HWLINK_SIM_CARDS=7E21 HWLINK_SIM_TRACE="$trace" "$program" 2>"$errors" &
pid=$!

box=$(timeout 20 xdotool search --sync --onlyvisible --name '^DAC$' | head -n 1)
[ -n "$box" ] || { echo "no error box"; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return

for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        [ "$status" != 0 ] || { echo "DAC ended with status 0 despite the broken form"; exit 1; }
        grep -q 'Main.form:4: unknown class TNoSuchTrackBar' "$errors" || {
            echo "the report does not name the file, line and fault:"
            cat "$errors"
            exit 1
        }
        [ ! -s "$trace" ] || { echo "DAC called its driver library:"; cat "$trace"; exit 1; }
        echo "DAC reported the broken form and ended with status $status"
        exit 0
    fi
    sleep 0.1
done
echo "DAC did not end after its error box was answered"
exit 1
