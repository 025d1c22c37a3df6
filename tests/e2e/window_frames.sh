#!/usr/bin/env bash
# The windows' outer frames under a window manager on a 1280 x 1024 screen, read with the
# frame that the window manager tells: DAC's window is 615 x 350 and centred; Settings restored
# from maximised is 873 x 737 and centred; the help window hidden and shown again from the Help
# menu comes back at the same size and place; the technical-support window and CardCheck's card
# list, which the window manager places, have their whole frame on the screen.
#
#   window_frames.sh SETTINGS DAC CARDCHECK
set -euo pipefail
if [ -z "${WINDOW_FRAMES_SCREEN:-}" ]; then
    # A display of the size the frames are checked against (-r: no repeated keys).
    WINDOW_FRAMES_SCREEN=1280x1024 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset -r" "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
settings=$1 dac=$2 cardcheck=$3
pid=
WM_PID=
trap 'kill "$pid" "$WM_PID" 2>/dev/null || true' EXIT

fail() { echo "window_frames: $*" >&2; exit 1; }
stop_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
# window_of TITLE: focuses the visible window of that title and prints its id, or fails. The
# search polls: one that meets the windows of the program stopped before it fails at once.
window_of() {
    local window
    wait_window shown "$1" || fail "no window \"$1\""
    window=$(visible_window "$1")
    give_focus "$window" || fail "the window \"$1\" could not be focused"
    echo "$window"
}
# expect_frame WINDOW "X Y WIDTH HEIGHT" WHAT: the window's outer frame settles there.
expect_frame() {
    local want=$2
    is_wanted() { [ "$OUTER" = "$want" ]; }
    wait_outer_frame "$1" is_wanted || fail "$3: the outer frame is $OUTER, not $want"
    echo "$3: outer frame $OUTER"
}
expect_on_screen() {
    wait_outer_frame "$1" frame_on_screen || fail "$2: the outer frame $OUTER reaches past the screen"
    echo "$2: outer frame $OUTER, on the screen"
}

start_window_manager

"$dac" &
pid=$!
dac_window=$(window_of "Win32 DAC Sample")
expect_frame "$dac_window" "$(((1280 - 615) / 2)) $(((1024 - 350) / 2)) 615 350" "DAC"
stop_program

"$settings" &
pid=$!
# The help window opens by itself and takes the focus as it shows; the script focuses the windows
# it needs after that.
wait_window shown "Instructions for Settings utility" || fail "no help window"
main=$(window_of Setup)
help=$(window_of "Instructions for Settings utility")
outer_frame "$help"
help_frame=$OUTER
# Openbox restores a maximised window on a double click on its title bar.
xdotool mousemove 640 8 click --repeat 2 --delay 80 1
expect_frame "$main" "$(((1280 - 873) / 2)) $(((1024 - 737) / 2)) 873 737" "Settings restored"
# Escape hides the help window and starts the walk; once the walk's first popup has come up
# (and taken the focus), the Help menu shows the help window again.
give_focus "$help"
xdotool key Escape
wait_window hidden "Instructions for Settings utility" || fail "Escape left the help window open"
wait_window shown "Single Ended/Differential" || fail "Escape did not start the walk"
give_focus "$main"
open_menu "$pid" alt+h
xdotool key o
help=$(window_of "Instructions for Settings utility")
expect_frame "$help" "$help_frame" "the help window shown again"
give_focus "$main"
open_menu "$pid" alt+h
xdotool key t
support=$(window_of "Technical Support")
expect_on_screen "$support" "the technical-support window"
stop_program

HWLINK_SIM_CARDS=7E21 "$cardcheck" &
pid=$!
# The help window opens by itself after the card list and takes the focus as it shows.
wait_window shown "Instructions for Settings utility" || fail "no help window"
card_list=$(window_of "MX-4820 Cards installed")
expect_on_screen "$card_list" "CardCheck's card list"
stop_program
echo "window_frames: all frames as expected"
