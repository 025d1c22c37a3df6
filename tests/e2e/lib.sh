# Shared steps of the end-to-end scripts, which drive the real programs on the X display of
# xvfb-run with xdotool. Source it; each function waits with a bound and fails with a message.

# visible_window TITLE: prints the id of the visible window of that exact title, or nothing.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }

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
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1" || EXIT_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    echo "the program did not end" >&2
    return 1
}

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
    local opened=0
    for _ in $(seq 100); do
        if [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge 2 ]; then
            opened=1
            break
        fi
        sleep 0.1
    done
    [ "$opened" = 1 ] || { echo "File menu did not open" >&2; return 1; }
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
