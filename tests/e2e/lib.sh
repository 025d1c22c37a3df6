# Shared steps of the end-to-end scripts, which drive the real programs on the X display of
# xvfb-run with xdotool. Source it; each function waits with a bound and fails with a message.
#
# The X server repeats a key that xdotool holds down longer than the repeat delay, as it repeats
# a person's, and a busy machine can keep xdotool from letting go of a key that long: a typed
# file name then has a letter twice and names a folder that is not there. The scripts that bring
# a display of their own start it with -r, which turns the repeat off.

# The bound of every wait for the programs, in seconds: for a window to show or go, a file to be
# written whole, a program to end. A wait ends as soon as what it waits for has come; the bound
# only says when to give up. The slowest wait seen on a loaded two-core machine (two runs of the
# tests at once beside four processes that burn processor time) took 3.5 s, for the PNG sheet to
# be written; a machine three times slower needs 11 s, and the bound leaves room above that for
# the sanitizer builds of the monkey test. It is set here only: accessible.py reads it from the
# environment, and tests/e2e/CMakeLists.txt reads it from this line for the tests' time limits.
E2E_WAIT_SECONDS=30
export E2E_WAIT_SECONDS

# now_microseconds: the time of day in microseconds (whatever the locale's decimal point).
now_microseconds() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# bound_from_now: the moment, in microseconds, at which a wait begun now reaches its bound.
bound_from_now() { echo $(($(now_microseconds) + E2E_WAIT_SECONDS * 1000000)); }

# passed MOMENT: whether that moment is past.
passed() { (($(now_microseconds) >= $1)); }

# log_wait BEGUN WHAT: where E2E_WAIT_LOG names a file, adds a line to it with the seconds that
# the wait begun at BEGUN took, the script, and what the wait would have said had it failed, so
# that the slowest wait of a run can be held against the bound.
log_wait() {
    [ -n "${E2E_WAIT_LOG:-}" ] || return 0
    local took=$(($(now_microseconds) - $1))
    printf '%d.%02d s %s (else: %s)\n' $((took / 1000000)) $((took / 10000 % 100)) "$(basename "$0")" "$2" \
        >>"$E2E_WAIT_LOG"
}

# wait_until WHAT COMMAND...: runs the command every tenth of a second until it succeeds, for at
# most E2E_WAIT_SECONDS. When it never does, says "WHAT within that many seconds" and fails:
# WHAT names what was not reached ("no file was written"), for the message.
wait_until() {
    local what=$1 begun bound
    shift
    begun=$(now_microseconds)
    bound=$((begun + E2E_WAIT_SECONDS * 1000000))
    until "$@"; do
        if passed "$bound"; then
            echo "$what within $E2E_WAIT_SECONDS s" >&2
            return 1
        fi
        sleep 0.1
    done
    log_wait "$begun" "$what"
}

# visible_window TITLE: prints the id of the visible window of that exact title, or nothing.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }
window_shown() { [ -n "$(visible_window "$1")" ]; }
window_hidden() { [ -z "$(visible_window "$1")" ]; }

# wait_window shown|hidden TITLE: waits until the window of that exact title is shown or hidden;
# fails with a message when it is not.
wait_window() { wait_until "the window \"$2\" was not $1" "window_$1" "$2"; }

# windows_at_least PID COUNT: whether the program shows at least COUNT windows (an open menu is one).
windows_at_least() { [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge "$2" ]; }

# give_focus WINDOW: gives the window the keyboard focus and waits until it has it, with the bound
# and message of the other waits rather than xdotool's --sync, whose bound is xdotool's own. Where
# E2E_FOCUS_BY_ACTIVATION is set (the Windows programs, under openbox) the window is activated, as a
# user's click would: Wine gives its windows' input to the window that the window manager made the
# active one.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
give_focus() {
    [ -n "$1" ] || { echo "no window to give the focus to" >&2; return 1; }
    if [ -n "${E2E_FOCUS_BY_ACTIVATION:-}" ]; then
        xdotool windowactivate "$1" || return 1
    else
        xdotool windowfocus "$1" || return 1
    fi
    wait_until "the window $1 did not take the focus" has_focus "$1"
}

# activate_window WINDOW: asks the window manager to make the window the active one, raised and
# focused, and waits until it tells that it is.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate_window() {
    [ -n "$1" ] || { echo "no window to activate" >&2; return 1; }
    xdotool windowactivate "$1" || return 1
    wait_until "the window manager did not make window $1 the active one" is_active "$1"
}

# shown_window TITLE: waits for the visible window of that exact title and prints its id; the
# focus stays where it is.
shown_window() {
    wait_window shown "$1" || return 1
    visible_window "$1"
}

# focus_window TITLE: waits for the visible window of that exact title, focuses it and prints its
# id. A program that shows a further window by itself at its start (Settings and CardCheck their
# help window) gives that one the focus as it shows: wait for it first, or the focus goes there
# after this has given it to the window asked for.
focus_window() {
    local window
    window=$(shown_window "$1") || return 1
    give_focus "$window" || { echo "the window \"$1\" could not be focused" >&2; return 1; }
    echo "$window"
}

# expect_card_list_before_help PID: the program's list of installed cards opens before its help
# window: both are looked for every twentieth of a second, the list first, until the help window is
# there. Fails with a message otherwise, or when the program ends first.
expect_card_list_before_help() {
    local list_first= bound
    bound=$(bound_from_now)
    until passed "$bound"; do
        kill -0 "$1" 2>/dev/null || { echo "the program ended before its windows came"; return 1; }
        if window_shown "MX-4820 Cards installed"; then
            list_first=${list_first:-yes}
        fi
        if window_shown "Instructions for Settings utility"; then
            list_first=${list_first:-no}
            break
        fi
        sleep 0.05
    done
    [ "$list_first" = yes ] || {
        echo "the help window came before the card list (or neither came within $E2E_WAIT_SECONDS s)"
        return 1
    }
}

# wait_for_exit PID: waits for the program, a child of this shell, to end and sets EXIT_STATUS to
# its status. (Not in a command substitution: only this shell can wait for it.)
wait_for_exit() {
    EXIT_STATUS=0
    wait_until "the program did not end" ended "$1" || return 1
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
# waits until it is on the screen, a window of its own.
open_menu() {
    local before
    before=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)
    xdotool key "$2"
    wait_until "the menu of $2 did not open" windows_at_least "$1" $((before + 1))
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
# caller's trap, and waits until it has claimed the screen: a window mapped before that may be
# missed by a search. An openbox that ends early (the display refused it for a moment) is started
# again; what the last one said is shown if none gets there.
start_window_manager() {
    local log begun bound
    log=$(mktemp)
    openbox >"$log" 2>&1 &
    WM_PID=$!
    begun=$(now_microseconds)
    bound=$(bound_from_now)
    until passed "$bound"; do
        if window_manager_runs; then
            rm -f "$log"
            log_wait "$begun" "the window manager did not claim the screen"
            return 0
        fi
        if ! kill -0 "$WM_PID" 2>/dev/null; then
            openbox >"$log" 2>&1 &
            WM_PID=$!
        fi
        sleep 0.1
    done
    echo "the window manager did not claim the screen within $E2E_WAIT_SECONDS s; it said:" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
}

# client_geometry WINDOW: sets X, Y, WIDTH and HEIGHT to the window's client area on the screen
# (xwininfo's absolute corner; xdotool's position is off by the frame under a window manager).
# Wine draws the frame and caption of a tool window itself, inside the X window, and asks the window
# manager for none: where E2E_SELF_FRAME gives that frame's widths ("LEFT TOP RIGHT BOTTOM"), a
# window without a frame of the window manager's has its client area inside them.
client_geometry() {
    eval "$(xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { print "X=" $2 } /Absolute upper-left Y/ { print "Y=" $2 }
        /^ *Width/ { print "WIDTH=" $2 } /^ *Height/ { print "HEIGHT=" $2 }' | tr -d ' ')"
    [ -n "${E2E_SELF_FRAME:-}" ] || return 0
    [ "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = //p')" = "0, 0, 0, 0" ] || return 0
    local left top right bottom
    read -r left top right bottom <<<"$E2E_SELF_FRAME"
    X=$((X + left)) Y=$((Y + top)) WIDTH=$((WIDTH - left - right)) HEIGHT=$((HEIGHT - top - bottom))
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

# wait_outer_frame WINDOW CHECK: waits until CHECK, a command that reads OUTER, succeeds for the
# window's outer frame; the frame settles once the window manager has framed the window and the
# program has followed its frame. OUTER is left as last read, for the caller's message.
outer_frame_passes() { outer_frame "$1" && "$2"; }
wait_outer_frame() { wait_until "the outer frame of window $1 did not pass $2" outer_frame_passes "$1" "$2"; }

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
