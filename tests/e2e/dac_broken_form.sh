#!/usr/bin/env bash
# Starts a DAC built with a broken stored form on the X display of xvfb-run: it must show the fault
# in an error box, name the file and line on standard error, write nothing to any card, and end
# with a non-zero status once the box is answered.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
errors=$(mktemp)
trace=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$errors" "$trace"' EXIT

HWLINK_SIM_CARDS=7E21 HWLINK_SIM_TRACE="$trace" "$program" 2>"$errors" &
pid=$!

answer_error_box "$pid" DAC
grep -q 'Main.form:4: unknown class TNoSuchTrackBar' "$errors" || {
    echo "the report does not name the file, line and fault:"
    cat "$errors"
    exit 1
}
[ ! -s "$trace" ] || { echo "DAC called its driver library:"; cat "$trace"; exit 1; }
echo "DAC reported the broken form and ended with status $EXIT_STATUS"
