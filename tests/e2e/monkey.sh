#!/usr/bin/env bash
# A monkey test: random user input to a real program built with AddressSanitizer and
# UndefinedBehaviorSanitizer, under a window manager on the X display of xvfb-run.
#
#   monkey.sh PROGRAM     (DAC or Settings, as their file names say)
#
# MONKEY_SEED (default 4820) fixes the events and is printed first: the same seed replays them.
# MONKEY_EVENTS (default 600) bounds their number, MONKEY_SECONDS (default 60) their time.
# Events: pointer moves; left, double, middle and right clicks; keys with and without Alt, Tab,
# Enter, Esc, arrows and text; the paste keys; resizes; now and then Alt+F4. A program that
# ends with status 0 (its Exit, Alt+F4) is started again; one that ends otherwise, or any
# sanitizer report, fails the test. In the end the program is closed and must end with status 0.
# DAC's driver library serves another card before the MX-4820 and traces every call: each write
# must go to the MX-4820 (card 1), to a converter (12, 14) or to the initialise register (16).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
seed=${MONKEY_SEED:-4820}
events=${MONKEY_EVENTS:-600}
seconds=${MONKEY_SECONDS:-60}

case "$(basename "$program")" in
    DAC) title="Win32 DAC Sample" ;;
    Settings) title=Setup ;;
    *) echo "monkey.sh: unknown program $program" >&2; exit 2 ;;
esac

work=$(mktemp -d)
errors=$work/errors
trace=$work/trace
pid=
wm=
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT

export HWLINK_SIM_CARDS=1234,7E21 HWLINK_SIM_TRACE=$trace
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp

fail() {
    echo "monkey: FAILED at event $event of seed $seed: $*"
    echo "monkey: the last events:"
    local first=$((${#done_events[@]} > 10 ? ${#done_events[@]} - 10 : 0))
    printf '  %s\n' "${done_events[@]:first}"
    echo "monkey: what the program wrote on standard error:"
    tail -n 60 "$errors"
    exit 1
}

check_reports() {
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$errors"; then
        fail "a sanitizer reported a fault"
    fi
}

geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null || echo X=0 Y=0 WIDTH=640 HEIGHT=480)"
}

start_program() {
    starts=$((starts + 1))
    "$program" 2>>"$errors" &
    pid=$!
    window=$(shown_window "$title") || fail "no window came up"
    # The focus is asked for, not waited for: the program may give it to a window of its own as
    # it starts, and random events need no particular window.
    xdotool windowfocus "$window" 2>/dev/null || true
    geometry
}

# Waits for the program that ended; a normal end starts it again.
restart_if_ended() {
    kill -0 "$pid" 2>/dev/null && return 0
    local status=0
    wait "$pid" || status=$?
    check_reports
    [ "$status" = 0 ] || fail "the program ended with status $status"
    start_program
}

keys=(Tab shift+Tab Return KP_Enter Escape Left Right Up Down Prior Next Home End space BackSpace Delete
      a b c x 0 1 9 F1 F10 Menu)
letters=(a b c d e f g h i n o p r s t v x)
pastes=(ctrl+v shift+Insert ctrl+shift+Insert)

# Picks the next event from RANDOM into the array next (not in a subshell, which would leave
# the sequence of RANDOM where it was).
choose_event() {
    local x=$((X + RANDOM % (WIDTH > 0 ? WIDTH : 1))) y=$((Y + RANDOM % (HEIGHT > 0 ? HEIGHT : 1)))
    local dice=$((RANDOM % 100))
    if ((dice < 22)); then next=(mousemove "$x" "$y")
    elif ((dice < 34)); then next=(mousemove "$x" "$y" click 1)
    elif ((dice < 37)); then next=(mousemove "$x" "$y" click --repeat 2 1)
    elif ((dice < 40)); then next=(mousemove "$x" "$y" click 2)
    elif ((dice < 43)); then next=(mousemove "$x" "$y" click 3)
    elif ((dice < 66)); then next=(key "${keys[RANDOM % ${#keys[@]}]}")
    elif ((dice < 76)); then next=(key "alt+${letters[RANDOM % ${#letters[@]}]}")
    elif ((dice < 84)); then next=(key "${pastes[RANDOM % ${#pastes[@]}]}")
    elif ((dice < 89)); then next=(type "monkey $RANDOM")
    elif ((dice < 95)); then next=(windowsize "$window" $((100 + RANDOM % 1180)) $((80 + RANDOM % 940)))
    elif ((dice < 99)); then next=(windowactivate "$window")
    else next=(key alt+F4)
    fi
}

# Closes the program as a user would, after Esc for any menu or box, and expects status 0. Its
# events are handled in order, so the close is handled after every event before it. A close that
# only put a box away leaves the program running, so it is tried three times, each waited for.
close_program() {
    for _ in 1 2 3; do
        ended "$pid" && break
        xdotool key Escape Escape 2>/dev/null || true
        xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null || true
        wait_until "the program did not end when its window was closed" ended "$pid" 2>/dev/null || true
    done
    ended "$pid" ||
        fail "the program did not end when its window was closed, three times waited for $E2E_WAIT_SECONDS s"
    local status=0
    wait "$pid" || status=$?
    check_reports
    [ "$status" = 0 ] || fail "the program ended with status $status when it was closed"
}

check_trace() {
    awk '
        $1 == "GetNumCards" && NF == 1 { next }
        $1 == "QueryCardInfo" && NF == 2 && ($2 == 0 || $2 == 1) { next }
        $1 == "RelOutPort" && NF == 4 && $2 == 1 && ($3 == 12 || $3 == 14) && $4 >= 0 && $4 <= 4095 { writes++; next }
        $1 == "RelOutPortB" && NF == 4 && $2 == 1 && $3 == 16 && $4 == 1 { writes++; next }
        { print "monkey: a call that DAC must not make: " $0; bad = 1 }
        END { print "monkey: " writes + 0 " writes, each to a converter or the initialise register of the MX-4820"; exit bad }
    ' "$trace" || fail "the driver library was called wrongly"
}

echo "monkey: $(basename "$program"), seed $seed (MONKEY_SEED=$seed replays it), up to $events events in ${seconds}s"
openbox >/dev/null 2>&1 &
wm=$!
RANDOM=$seed
starts=0
event=0
done_events=()
start_program
begin=$SECONDS
for ((event = 1; event <= events && SECONDS - begin < seconds; event++)); do
    choose_event
    done_events+=("${next[*]}")
    xdotool "${next[@]}" 2>/dev/null || true
    [ "${next[0]}" = windowsize ] && geometry
    restart_if_ended
done
close_program
echo "monkey: $((event - 1)) events over $starts starts, no fault"
[ "$(basename "$program")" != DAC ] || check_trace
