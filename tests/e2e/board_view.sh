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
for _ in $(seq 100); do
    grep -q '^ready$' "$work/positions" && break
    sleep 0.1
done
grep -q '^ready$' "$work/positions" || { echo "the board never reported its circles"; exit 1; }
position() {
    awk '/^ready$/ { last = current; current = ""; next } { current = current $0 "\n" } END { printf "%s", last }' \
        "$work/positions" | sed -n "s/^$1 \([-0-9]*\) \([-0-9]*\)\$/\1 \2/p"
}
dac() { position "circle DAC Range Selection"; }
photo() { position photograph; }
[ -n "$(dac)" ] && [ -n "$(photo)" ] || { echo "no positions in:"; cat "$work/positions"; exit 1; }

popup_caption="DAC Range Selection"
shown() { visible_window "$popup_caption"; }

# wait_until shown|hidden WHAT: polls the popup's window for five seconds.
wait_until() {
    for _ in $(seq 50); do
        if [ "$1" = shown ] && [ -n "$(shown)" ]; then return 0; fi
        if [ "$1" = hidden ] && [ -z "$(shown)" ]; then return 0; fi
        sleep 0.1
    done
    echo "FAILED: $2: the popup \"$popup_caption\" is not $1"
    exit 1
}

# stays_open WHAT: the popup is still there a moment later.
stays_open() {
    sleep 0.5
    [ -n "$(shown)" ] || { echo "FAILED: $1: the popup closed"; exit 1; }
}

xdotool mousemove $(photo)
wait_until hidden "at the start"

xdotool mousemove $(dac)
wait_until shown "the pointer onto the circle"
echo "the pointer on the circle opened \"$popup_caption\""

xdotool mousemove $(photo)
wait_until hidden "the pointer off the circle"
echo "the pointer off the circle closed it"

# From the circle straight onto the popup: it stays until the pointer leaves it.
xdotool mousemove $(dac)
wait_until shown "the pointer onto the circle again"
popup=$(shown)
eval "$(xdotool getwindowgeometry --shell "$popup")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 20))
stays_open "the pointer from the circle onto the popup"
xdotool mousemove $(photo)
wait_until hidden "the pointer out of the popup"
echo "the pointer from the circle onto the popup kept it open, and leaving the popup closed it"

# A click pins it.
xdotool mousemove $(dac)
wait_until shown "the pointer onto the circle before the click"
xdotool click 1
xdotool mousemove $(photo)
stays_open "the pointer off the pinned popup's circle"
echo "a click on the circle pinned it"

# choose_entry: "DAC &Range Selection" under "&Settings" in the main window's menu bar.
choose_entry() {
    xdotool windowfocus --sync "$main"
    local before
    before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    xdotool key alt+s
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$before" ] && break
        sleep 0.1
    done
    xdotool key r
}

# The ticked entry closes it.
choose_entry
wait_until hidden "its menu entry chosen"
echo "its menu entry closed it"

# Chosen again, the entry opens it pinned; the window manager's close (the close box, here
# Alt+F4 on the popup) puts it away, and the program goes on.
choose_entry
wait_until shown "its menu entry chosen again"
xdotool mousemove $(photo)
stays_open "the pointer away from the popup that the menu pinned"
xdotool windowactivate --sync "$(shown)"
xdotool key alt+F4
wait_until hidden "closed by the window manager"
kill -0 "$pid" 2>/dev/null || { echo "FAILED: the program ended when its popup was closed"; exit 1; }
echo "the menu entry opened it pinned, and the window manager's close put it away"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "board view: all steps passed"
