# Shared steps of the end-to-end scripts, which drive the real programs on the X display of
# xvfb-run with xdotool. Source it; each function waits with a bound and fails with a message.

# wait_until TRIES COMMAND...: runs the command every tenth of a second until it succeeds, at most
# TRIES times; fails when it never does.
wait_until() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# visible_window TITLE: prints the id of the visible window of that exact title, or nothing.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
window_shown() { [ -n "$(visible_window "$1")" ]; }
window_hidden() { [ -z "$(visible_window "$1")" ]; }

# wait_window shown|hidden TITLE [SECONDS]: waits, ten seconds unless told otherwise, until the
# window of that exact title is shown or hidden; fails with a message when it is not.
wait_window() {
    local seconds=${3:-10}
    wait_until $((seconds * 10)) "window_$1" "$2" && return 0
    echo "the window \"$2\" was not $1 within $seconds s" >&2
    return 1
}

# windows_at_least PID COUNT: whether the program shows at least COUNT windows (an open menu is one).
windows_at_least() { [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge "$2" ]; }

# focus_window TITLE: waits for the visible window of that exact title, focuses it and prints its id.
focus_window() {
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    [ -n "$window" ] || { echo "no window captioned $1" >&2; return 1; }
    xdotool windowfocus --sync "$window"
    echo "$window"
}

# wait_for_exit PID: waits up to ten seconds for the program, a child of this shell, to end and
# sets EXIT_STATUS to its status. (Not in a command substitution: only this shell can wait for it.)
wait_for_exit() {
    EXIT_STATUS=0
    wait_until 100 ended "$1" || { echo "the program did not end" >&2; return 1; }
    wait "$1" || EXIT_STATUS=$?
}
ended() { ! kill -0 "$1" 2>/dev/null; }

# answer_error_box PID TITLE: answers the program's error box, then expects it to end with a
# non-zero status, left in EXIT_STATUS.
answer_error_box() {
    focus_window "$2" >/dev/null
    xdotool key Return
    wait_for_exit "$1"
    [ "$EXIT_STATUS" != 0 ] || { echo "the program ended with status 0 despite the error" >&2; return 1; }
}

# open_menu PID KEYS: opens a menu of the program's focused window with the keys (alt+f, say) and
# waits up to ten seconds until it is on the screen, a window of its own.
open_menu() {
    local before
    before=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)
    xdotool key "$2"
    wait_until 100 windows_at_least "$1" $((before + 1)) && return 0
    echo "the menu of $2 did not open" >&2
    return 1
}

# exit_through_file_menu PID: picks File > Exit of the program's focused main window with the
# keyboard, as a user would, and waits for the program to end (status in EXIT_STATUS). Alt+F
# opens the File menu; E then picks "&Exit".
exit_through_file_menu() {
    open_menu "$1" alt+f
    xdotool key e
    wait_for_exit "$1"
}

# start_window_manager: starts openbox in the background, leaves its id in WM_PID for the
# caller's trap, and waits up to thirty seconds until it has claimed the screen: a window mapped
# before that may be missed by a search. An openbox that ends early (the display refused it for a
# moment) is started again; what the last one said is shown if none gets there.
start_window_manager() {
    local log
    log=$(mktemp)
    openbox >"$log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 300); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            rm -f "$log"
            return 0
        fi
        if ! kill -0 "$WM_PID" 2>/dev/null; then
            openbox >"$log" 2>&1 &
            WM_PID=$!
        fi
        sleep 0.1
    done
    echo "the window manager did not claim the screen; it said:" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
}

# client_geometry WINDOW: sets X, Y, WIDTH and HEIGHT to the window's client area on the screen
# (xwininfo's absolute corner; xdotool's position is off by the frame under a window manager).
client_geometry() {
    eval "$(xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { print "X=" $2 } /Absolute upper-left Y/ { print "Y=" $2 }
        /^ *Width/ { print "WIDTH=" $2 } /^ *Height/ { print "HEIGHT=" $2 }' | tr -d ' ')"
}

# outer_frame WINDOW: sets OUTER to "X Y WIDTH HEIGHT" of the window's outer frame on the screen:
# its client area with the frame that the window manager tells in _NET_FRAME_EXTENTS (left,
# right, top, bottom) around it. Fails for a window that the window manager has not framed.
outer_frame() {
    local extents left right top bottom
    [ -n "$1" ] || { echo "no window to read the frame of" >&2; return 1; }
    client_geometry "$1"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = //p' | tr -d ',')
    read -r left right top bottom <<<"$extents"
    [ -n "$bottom" ] || { echo "window $1 has no frame extents" >&2; return 1; }
    OUTER="$((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom))"
}

# wait_outer_frame WINDOW CHECK: waits up to ten seconds until CHECK, a command that reads
# OUTER, succeeds for the window's outer frame; the frame settles once the window manager has
# framed the window and the program has followed its frame.
wait_outer_frame() {
    for _ in $(seq 100); do
        outer_frame "$1" && "$2" && return 0
        sleep 0.1
    done
    return 1
}

# frame_on_screen: whether OUTER lies wholly on the screen of xdpyinfo's dimensions.
frame_on_screen() {
    local x y width height screen_width screen_height
    read -r x y width height <<<"$OUTER"
    read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] &&
        [ $((y + height)) -le "$screen_height" ]
}

# stacked_above WINDOW OTHER: whether the window manager stacks WINDOW above OTHER, as it tells
# in _NET_CLIENT_LIST_STACKING (bottom to top).
stacked_above() {
    local stacking position other_position i=0 id
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/^.*# //p' | tr -d ',')
    for id in $stacking; do
        [ "$((id))" = "$1" ] && position=$i
        [ "$((id))" = "$2" ] && other_position=$i
        i=$((i + 1))
    done
    [ -n "${position:-}" ] && [ -n "${other_position:-}" ] && [ "$position" -gt "$other_position" ]
}

# cpu_ticks PID: the processor time the process has used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
