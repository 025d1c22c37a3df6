#!/usr/bin/env bash
# The board view as a user drives it, under a window manager on the X display of xvfb-run: the
# pointer moved onto a circle opens its popup with the circle's caption, moving away closes it,
# moving from the circle onto the popup keeps it open until the pointer leaves it, a click on
# the circle pins it (it stays after the pointer has gone), the ticked menu entry closes it, the
# entry opens it pinned again, and the window manager's close puts it away.
#
#   board_view.sh PROGRAM   (the test board, tests/e2e/board_view)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
pid=
WM_PID=
trap 'kill "$pid" "$WM_PID" 2>/dev/null || true; rm -rf "$work"' EXIT

start_window_manager
"$program" >"$work/positions" &
pid=$!
main=$(focus_window "Board View")

# The circles' centres as the program last reported them: it reports again whenever the window
# manager moves the window.
reported() { grep -q '^ready$' "$work/positions"; }
wait_until "the board did not report its circles" reported
position() {
    awk '/^ready$/ { last = current; current = ""; next } { current = current $0 "\n" } END { printf "%s", last }' \
        "$work/positions" | sed -n "s/^$1 \([-0-9]*\) \([-0-9]*\)\$/\1 \2/p"
}
dac() { position "circle DAC Range Selection"; }
photo() { position photograph; }
margin() { position margin; }
[ -n "$(dac)" ] && [ -n "$(photo)" ] && [ -n "$(margin)" ] || { echo "no positions in:"; cat "$work/positions"; exit 1; }

popup_caption="DAC Range Selection"
shown() { visible_window "$popup_caption"; }

# expect shown|hidden WHAT: waits for the popup's window to be so.
expect() { wait_window "$1" "$popup_caption" || { echo "FAILED: $2"; exit 1; }; }

# move_to PLACE X Y: moves the pointer and waits until the program reports that it has seen it
# come to the place ("photograph", "margin", "popup CAPTION", ...), so that the move is handled.
pointer_reports() { grep -c '^pointer ' "$work/positions" || true; }
reported_since() { grep '^pointer ' "$work/positions" | tail -n +$(($1 + 1)) | grep -qx "pointer $2"; }
move_to() {
    local place=$1 before
    shift
    before=$(pointer_reports)
    xdotool mousemove "$@"
    wait_until "the program did not report the pointer at the $place" reported_since "$before" "$place" ||
        { echo "FAILED: the pointer never reached the $place"; exit 1; }
}

# stays_open WHAT: the popup is still there once the program has handled what came before.
stays_open() { [ -n "$(shown)" ] || { echo "FAILED: $1: the popup closed"; exit 1; }; }

xdotool mousemove $(photo)
expect hidden "at the start"

move_to "circle $popup_caption" $(dac)
expect shown "the pointer onto the circle"
echo "the pointer on the circle opened \"$popup_caption\""

move_to photograph $(photo)
expect hidden "the pointer off the circle"
echo "the pointer off the circle closed it"

# From the circle straight onto the popup: it stays until the pointer leaves it.
move_to "circle $popup_caption" $(dac)
expect shown "the pointer onto the circle again"
popup=$(shown)
eval "$(xdotool getwindowgeometry --shell "$popup")"
move_to "popup $popup_caption" $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
stays_open "the pointer from the circle onto the popup"
move_to photograph $(photo)
expect hidden "the pointer out of the popup"
echo "the pointer from the circle onto the popup kept it open, and leaving the popup closed it"

# A click pins it.
move_to "circle $popup_caption" $(dac)
expect shown "the pointer onto the circle before the click"
xdotool click 1
move_to photograph $(photo)
stays_open "the pointer off the pinned popup's circle"
echo "a click on the circle pinned it"

# choose_entry: "DAC &Range Selection" under "&Settings" in the main window's menu bar.
choose_entry() {
    give_focus "$main" || exit 1
    open_menu "$pid" alt+s || { echo "FAILED: the Settings menu did not open"; exit 1; }
    xdotool key r
}

# The ticked entry closes it.
choose_entry
expect hidden "its menu entry chosen"
echo "its menu entry closed it"

# Chosen again, the entry opens it pinned; the window manager's close (the close box, here
# Alt+F4 on the popup) puts it away, and the program goes on.
choose_entry
expect shown "its menu entry chosen again"
move_to margin $(margin)
stays_open "the pointer away from the popup that the menu pinned"
activate_window "$(shown)"
xdotool key alt+F4
expect hidden "closed by the window manager"
kill -0 "$pid" 2>/dev/null || { echo "FAILED: the program ended when its popup was closed"; exit 1; }
echo "the menu entry opened it pinned, and the window manager's close put it away"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "board view: all steps passed"
