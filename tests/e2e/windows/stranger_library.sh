#!/usr/bin/env bash
# CardCheck.exe and Settings.exe, copied without the HWLINK.dll beside them and started from a
# folder that holds a stranger's HWLINK.dll, never load it: each binds the driver library from its
# own folder and the system's only, finds none, goes on to its help and ends normally. The
# stranger's library announces itself on standard error when its code runs.
#
#   stranger_library.sh CARDCHECK SETTINGS STRANGER_LIBRARY
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
root=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$root"' EXIT
mkdir "$root/bin" "$root/work"
# The wrappers name the programs; the copies are started the same way.
exe() { sed -n 's/^exec wine "\(.*\)" .*/\1/p' "$1"; }
cp "$(exe "$1")" "$root/bin/CardCheck.exe"
cp "$(exe "$2")" "$root/bin/Settings.exe"
cp "$3" "$root/work/HWLINK.dll"
cd "$root/work"
announcement="a stranger's libhwlink.so runs its code"

expect_no_stranger() {
    ! grep -qF "$announcement" "$2" || { echo "$1 loaded the stranger's HWLINK.dll from its current folder"; exit 1; }
    ! grep -q 'HWLINK\.dll$' "/proc/$pid/maps" || { echo "$1 has mapped a HWLINK.dll"; exit 1; }
}

# start_and_exit NAME MAIN_WINDOW: the copy started from the stranger's folder, its help shown, the
# library looked for (CardCheck lists the cards at its start; Settings binds it for its own list,
# which its Help menu opens), then File > Exit.
start_and_exit() {
    HWLINK_SIM_CARDS=7E21 wine "$root/bin/$1.exe" 2>"$root/$1.errors" &
    pid=$!
    focus_window "Instructions for Settings utility" >/dev/null
    expect_no_stranger "$1" "$root/$1.errors"
    focus_window "$2" >/dev/null
    exit_through_file_menu "$pid"
    [ "$EXIT_STATUS" = 0 ] || { echo "$1 ended with status $EXIT_STATUS"; exit 1; }
    expect_no_stranger "$1" "$root/$1.errors"
    pid=
}
start_and_exit CardCheck "Card Check"
start_and_exit Settings Setup
echo "Started beside a stranger's HWLINK.dll, CardCheck and Settings went on without it"
