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

# exit_through_file_menu PID: picks File > Exit of the program's focused main window with the
# keyboard, as a user would, and waits for the program to end (status in EXIT_STATUS). Alt+F
# opens the File menu, a window of its own; E then picks "&Exit".
exit_through_file_menu() {
    xdotool key alt+f
    wait_until 100 windows_at_least "$1" 2 || { echo "File menu did not open" >&2; return 1; }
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
