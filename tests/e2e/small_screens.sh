#!/usr/bin/env bash
# Settings under a window manager on small screens. On 800 x 600 the walk opens the three
# popups one after the other, and each one's outer frame, title bar included, is on the screen.
# On a 480 x 640 screen, narrower than the board, Settings uses no processor time two seconds
# after its start, and the walk with Next visits all three popups.
#
#   small_screens.sh SETTINGS 800x600|480x640
set -euo pipefail
program=$1 screen=$2
if [ -z "${SMALL_SCREEN:-}" ]; then
    # A display of the size given (-r: no repeated keys).
    SMALL_SCREEN=$screen exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset -r" "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
pid=
WM_PID=
trap 'kill "$pid" "$WM_PID" 2>/dev/null || true' EXIT

fail() { echo "small_screens ($screen): $*" >&2; exit 1; }
popups=("Single Ended/Differential" "A/D Range Selection" "DAC Range Selection")

start_window_manager
started=$(date +%s%N)
"$program" &
pid=$!
shown_window Setup >/dev/null
help=$(focus_window "Instructions for Settings utility")

if [ "$screen" = 480x640 ]; then
    # Two seconds after the start, then over two seconds: a program that repaints without end
    # burns most of a processor, an idle one nothing that a tick of the clock would show.
    while [ $(($(date +%s%N) - started)) -lt 2000000000 ]; do sleep 0.1; done
    before=$(cpu_ticks "$pid")
    sleep 2
    used=$(($(cpu_ticks "$pid") - before))
    [ "$used" -le 5 ] || fail "Settings used $used clock ticks of processor time in two idle seconds"
    echo "Settings used $used clock ticks in two idle seconds"
fi

# Escape in the help window starts the walk at the first popup; Next goes on to the others.
give_focus "$help"
xdotool key Escape
for i in 0 1 2; do
    caption=${popups[$i]}
    wait_window shown "$caption" || fail "the walk did not reach \"$caption\""
    popup=$(visible_window "$caption")
    wait_outer_frame "$popup" frame_on_screen || fail "\"$caption\" reaches past the screen: $OUTER"
    echo "\"$caption\": outer frame $OUTER, on the screen"
    client_geometry "$popup"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 44 + 12)) click 1
    wait_window hidden "$caption" || fail "Next left \"$caption\" open"
done
wait_window shown "${popups[0]}" || fail "Next from the last popup did not wrap to the first"
echo "small_screens ($screen): the walk visited all three popups, each on the screen"
