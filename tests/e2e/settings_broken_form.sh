#!/usr/bin/env bash
# Starts a Settings built with a broken stored form on the X display of xvfb-run: it must show the
# fault in an error box, name the file and line on standard error, and end with a non-zero status
# once the box is answered.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
errors=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$errors"' EXIT

"$program" 2>"$errors" &
pid=$!

answer_error_box "$pid" Setup
grep -q 'MainForm.form:4: unknown class TNoSuchBoard' "$errors" || {
    echo "the report does not name the file, line and fault:"
    cat "$errors"
    exit 1
}
echo "Settings reported the broken form and ended with status $EXIT_STATUS"
