#!/usr/bin/env bash
# Asks the real program for its help and version with no display at all, as from a text console:
# both answer on standard output and end with status 0 before any window would open; an unknown
# option gets the usage on standard error and status 2.
#
#   command_line.sh PROGRAM NAME VERSION     (NAME: as the program calls itself, "MX-4820 DAC")
set -euo pipefail
# lib.sh sets E2E_WAIT_SECONDS, the bound of each run.
source "$(dirname "$0")/lib.sh"
program=$1
name=$2
version=$3
command=$(basename "$program")
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run ARGUMENT...: runs the program without a display; leaves its status in STATUS. The bound
# ends a program that waits instead of answering, which then fails with the status of timeout.
run() {
    STATUS=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$E2E_WAIT_SECONDS" "$program" "$@" >"$out" \
        2>"$err" || STATUS=$?
}

# first_line FILE: the file's first line, whether its lines end as on Linux or as on Windows.
first_line() { head -n 1 "$1" | tr -d '\r'; }

# expect WHAT STATUS FILE FIRST_LINE OTHER_FILE: the status, the first line of FILE, and nothing
# on the other stream.
expect() {
    [ "$STATUS" = "$2" ] || { echo "$1 ended with status $STATUS, not $2:"; cat "$out" "$err"; exit 1; }
    [ "$(first_line "$3")" = "$4" ] || { echo "$1 began with '$(first_line "$3")', not '$4'"; exit 1; }
    [ ! -s "$5" ] || { echo "$1 wrote on the wrong stream too:"; cat "$5"; exit 1; }
}

run --help
expect "--help" 0 "$out" "Usage: $command [--help | --version]" "$err"
grep -q -- '--version  show the version and end' "$out" || { echo "--help does not list --version"; exit 1; }

run --version
expect "--version" 0 "$out" "$name $version" "$err"

run --frobnicate
expect "an unknown option" 2 "$err" "$command: unknown option '--frobnicate'" "$out"
grep -q "^Usage: $command " "$err" || { echo "an unknown option does not show the usage"; exit 1; }

echo "$name answered --help and --version without a display, and refused an unknown option"
