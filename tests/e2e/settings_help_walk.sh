#!/usr/bin/env bash
# Settings under a window manager on a 1024 x 768 screen, as a user meets it: the help window
# comes up by itself at its enlarged size with the header painted above the board, Enter starts
# the walk at "Single Ended/Differential", Next walks the three popups in order and wraps,
# hovering each circle opens its popup, a click on a drawn A/D jumper changes the selector, which
# keeps the range when the popup is put away with Done and shown again, and File > Exit ends the
# program with status 0 while popups are open.
set -euo pipefail
if [ -z "${HELP_WALK_SCREEN:-}" ]; then
    # The enlargement depends on the screen, so the script brings a display of its own (-r: no
    # repeated keys).
    HELP_WALK_SCREEN=1024x768 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset -r" "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
pid=
WM_PID=
trap 'kill "$pid" "$WM_PID" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "settings_help_walk: $*" >&2; exit 1; }
wait_shown() { wait_window shown "$1" || fail "the window \"$1\" did not show"; }
wait_hidden() { wait_window hidden "$1" || fail "the window \"$1\" did not go"; }

# crop WINDOW GEOMETRY FILE: what the window shows in that part of it, as an image file.
crop() { import -window "$1" -crop "$2" +repage "$3"; }

# same_image A B: whether the two images have the same pixels.
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

# selector_is WANT: whether the selector's pixels are (WANT=same) or are not (WANT=other) those
# of before.png.
selector_is() {
    crop "$popup" "$selector" "$work/now.png" || return 1
    if same_image "$work/before.png" "$work/now.png"; then
        [ "$1" = same ]
    else
        [ "$1" = other ]
    fi
}

# selector_shows WANT: waits until the selector is as WANT says.
selector_shows() {
    local what="the selector's pixels did not come back to those of before.png"
    [ "$1" = same ] || what="the selector's pixels did not change from those of before.png"
    wait_until "$what" selector_is "$1"
}

start_window_manager
"$program" &
pid=$!
main=$(shown_window Setup)

# The help window opens by itself, 305 x 138 enlarged by 1.28 on this screen.
wait_shown "Instructions for Settings utility"
help=$(visible_window "Instructions for Settings utility")
client_geometry "$help"
[ "$WIDTH x $HEIGHT" = "390 x 177" ] || fail "the help window's client area is $WIDTH x $HEIGHT, not 390 x 177"

# The photograph: the one non-white block below the header line of the white main window.
client_geometry "$main"
main_x=$X main_y=$Y main_width=$WIDTH main_height=$HEIGHT
below=80
import -window root -crop "${main_width}x$((main_height - below))+$main_x+$((main_y + below))" +repage "$work/main.png"
read -r photo_width photo_height photo_x photo_y < <(convert "$work/main.png" -fuzz 2% -trim \
    -format '%w %h %X %Y\n' info: | tr -d '+')
[ "$photo_width x $photo_height" = "600 x 299" ] || fail "the photograph is $photo_width x $photo_height"
photo_x=$((main_x + photo_x)) photo_y=$((main_y + below + photo_y))

# The header: dark text in the white strip between the menu bar and the photograph.
import -window root -crop "${main_width}x40+$main_x+$((main_y + 25))" +repage "$work/header.png"
dark=$(convert "$work/header.png" -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
[ "$dark" -gt 50 ] || fail "no header painted at the top of the main window ($dark dark pixels)"

# Enter, the moment the help window is there, presses Start, first in its tab order: the help
# window hides and the first popup opens, pinned.
give_focus "$help"
xdotool key Return
wait_hidden "Instructions for Settings utility"
wait_shown "Single Ended/Differential"

# Next walks the menu's order from there and wraps: A/D, DAC, then back.
press_next() {
    local popup
    popup=$(visible_window "$1")
    client_geometry "$popup"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 44 + 12)) click 1
    wait_hidden "$1"
    wait_shown "$2"
}
press_next "Single Ended/Differential" "A/D Range Selection"
press_next "A/D Range Selection" "DAC Range Selection"
press_next "DAC Range Selection" "Single Ended/Differential"
give_focus "$(visible_window "Single Ended/Differential")"
xdotool key Escape
wait_hidden "Single Ended/Differential"

# Hovering each circle opens its popup; leaving it closes it again. The circles' centres are
# their places on the photograph.
hover() {
    local x=$1 y=$2 caption=$3
    xdotool mousemove $((main_x + main_width - 20)) $((main_y + 60))
    xdotool mousemove $((photo_x + x)) $((photo_y + y))
    wait_shown "$caption"
}
leave() {
    xdotool mousemove $((main_x + main_width - 20)) $((main_y + 60))
    wait_hidden "$1"
}
hover 511 31 "DAC Range Selection"
leave "DAC Range Selection"
hover 98 40 "Single Ended/Differential"
leave "Single Ended/Differential"
hover 190 23 "A/D Range Selection"

# A click on the circle pins the A/D popup; a click on a drawn jumper there moves the selector
# to another range. Done puts the popup away; hovered again, it shows the range the user left,
# also once it has the focus back. A second click on the jumper brings the first range back.
xdotool click 1
popup=$(visible_window "A/D Range Selection")
client_geometry "$popup"
selector=177x21+8+75
crop "$popup" "$selector" "$work/before.png"
jumper_x=$((X + 111 + 21)) jumper_y=$((Y + 24 + 9))
xdotool mousemove "$jumper_x" "$jumper_y" click 1
selector_shows other || fail "the selector did not change with the jumper"
xdotool mousemove $((X + WIDTH - 64 + 29)) $((Y + HEIGHT - 44 + 12)) click 1
wait_hidden "A/D Range Selection"
hover 190 23 "A/D Range Selection"
xdotool click 1
# A window of its own again: the hidden popup gave its window back.
popup=$(visible_window "A/D Range Selection")
activate_window "$popup"
wait_until "the A/D popup shown again did not take the focus" has_focus "$popup"
selector_shows other || fail "the A/D popup shown again lost the range the user left"
xdotool mousemove "$jumper_x" "$jumper_y" click 1
selector_shows same || fail "the selector did not come back to its first range"

# File > Exit with the A/D popup still open.
give_focus "$main"
open_menu "$pid" alt+f
xdotool key e
wait_for_exit "$pid"
[ "$EXIT_STATUS" = 0 ] || fail "Settings ended with status $EXIT_STATUS"
echo "settings_help_walk: help window 390 x 177, walk, hovers, jumper and Exit as expected"
