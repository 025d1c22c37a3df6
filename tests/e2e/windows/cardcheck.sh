#!/usr/bin/env bash
# Starts CardCheck.exe under Wine against the stand-in HWLINK.dll beside it, with two simulated
# cards and the library's calls traced: the list of installed cards opens before the help window,
# with the library bound; Start (the default button) reads the first card's A/D inputs through the
# library; File > Exit then ends the program with status 0.
#
#   cardcheck.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
program=$1
trace=$(mktemp)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -f "$trace"' EXIT

HWLINK_SIM_CARDS=7E21,7E21 HWLINK_SIM_TRACE="$trace" "$program" &
pid=$!
expect_card_list_before_help "$pid" || exit 1
grep -q '/HWLINK\.dll$' "/proc/$pid/maps" || { echo "CardCheck did not bind HWLINK.dll for its card list"; exit 1; }
grep -qx 'GetNumCards' "$trace" || { echo "the card list did not ask the library for the cards:"; cat "$trace"; exit 1; }

# Start reads the A/D inputs of card 0.
reads_inputs() { grep -q '^RelInPort.* 0 ' "$trace"; }
focus_window "Instructions for Settings utility" >/dev/null
focus_window "Card Check" >/dev/null
xdotool key Return
wait_until "Start read no A/D input of card 0" reads_inputs || { cat "$trace"; exit 1; }

focus_window "Card Check" >/dev/null
exit_through_file_menu "$pid"
[ "$EXIT_STATUS" = 0 ] || { echo "CardCheck ended with status $EXIT_STATUS"; exit 1; }
echo "CardCheck listed the cards before its help, bound HWLINK.dll and read card 0's inputs"
