#!/usr/bin/env bash
# The build tree's CardCheck and DAC, copied without the lib/ beside them and started from a folder
# that holds a stranger's libhwlink.so, never load it: CardCheck, which binds the driver library by
# its bare name for its card list, maps none, goes on to its help and ends normally, and DAC, which
# needs the library to start, stops with the loader's message. The stranger's library announces itself on standard error when its code runs.
#
#   stranger_library.sh CARDCHECK DAC STRANGER_LIBRARY
set -euo pipefail
source "$(dirname "$0")/lib.sh"
root=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$root"' EXIT
mkdir "$root/bin" "$root/work"
cp "$1" "$root/bin/CardCheck"
cp "$2" "$root/bin/DAC"
cp "$3" "$root/work/libhwlink.so"
cd "$root/work"
announcement="a stranger's libhwlink.so runs its code"

# expect_no_stranger PROGRAM ERRORS: the program's standard error has no word from the stranger.
expect_no_stranger() {
    ! grep -qF "$announcement" "$2" || { echo "$1 loaded the stranger's libhwlink.so from its current folder"; exit 1; }
}

# DAC: the loader finds no libhwlink.so where the program's run path leads, and says so. The
# bound only ends a DAC that started after all.
status=0
env -u LD_LIBRARY_PATH HWLINK_SIM_CARDS=7E21 timeout "$E2E_WAIT_SECONDS" "$root/bin/DAC" 2>"$root/dac.errors" ||
    status=$?
expect_no_stranger DAC "$root/dac.errors"
grep -q 'error while loading shared libraries: libhwlink.so: cannot open shared object file' "$root/dac.errors" &&
    [ "$status" = 127 ] || {
    echo "DAC did not stop with the loader's message (status $status):"
    cat "$root/dac.errors"
    exit 1
}

# CardCheck: it starts, finds no driver library for its card list ("No Card Found") and goes on.
env -u LD_LIBRARY_PATH HWLINK_SIM_CARDS=7E21 "$root/bin/CardCheck" 2>"$root/cardcheck.errors" &
pid=$!
focus_window "Instructions for Settings utility" >/dev/null
awk '$6 ~ /\/libhwlink\.so$/ { print "CardCheck has mapped " $6; found = 1 } END { exit found }' "/proc/$pid/maps"
focus_window "Card Check" >/dev/null
exit_through_file_menu "$pid"
[ "$EXIT_STATUS" = 0 ] || { echo "CardCheck ended with status $EXIT_STATUS"; exit 1; }
expect_no_stranger CardCheck "$root/cardcheck.errors"
echo "Started beside a stranger's libhwlink.so, DAC stopped at the loader and CardCheck went on without it"
