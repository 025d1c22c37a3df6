#!/usr/bin/env bash
# Starts the real CardCheck on the X display of xvfb-run against the stand-in driver library.
# With two simulated cards, the list of installed cards opens before the help window, and the
# program has bound the library. With a driver that lists an MX-4820 whose inputs cannot be read,
# Start (the default button) ends in the "Total A/D failure" box; its default answer, Cancel,
# gives Start back, so Start asks again; File > Exit then ends the program with status 0.
#
#   cardcheck.sh PROGRAM UNREADABLE_DRIVER_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
unreadable_driver_dir=$2
pid=
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The list of cards comes before the help window.
HWLINK_SIM_CARDS=7E21,7E21 "$program" &
pid=$!
expect_card_list_before_help "$pid" || exit 1
awk '$6 ~ /\/libhwlink\.so$/ { found = 1 } END { exit !found }' "/proc/$pid/maps" ||
    { echo "CardCheck did not bind the driver library for its card list"; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true

# A card that does not answer: Start, Cancel, Start again.
LD_LIBRARY_PATH="$unreadable_driver_dir" "$program" &
pid=$!
focus_window "Instructions for Settings utility" >/dev/null
for attempt in 1 2; do
    focus_window "Card Check" >/dev/null
    xdotool key Return
    focus_window "Total A/D failure" >/dev/null || { echo "Start $attempt did not end in the failure box"; exit 1; }
    xdotool key Return
    wait_window hidden "Total A/D failure" || { echo "Cancel did not close the failure box"; exit 1; }
done
focus_window "Card Check" >/dev/null
exit_through_file_menu "$pid"
[ "$EXIT_STATUS" = 0 ] || { echo "CardCheck ended with status $EXIT_STATUS"; exit 1; }
echo "CardCheck listed the cards before its help, and Cancel in the failure box gave Start back"
