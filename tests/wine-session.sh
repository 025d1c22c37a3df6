#!/bin/sh
# wine-session.sh start|stop: the Wine session that serves a whole test run of the Windows build, in
# the prefix that WINEPREFIX names. Started afresh for each test program, Wine's server and its
# services would take most of every test's time, and CTest would wait for them to leave, since they
# hold the output of the program that started them open.
#
# The session has an X server of its own, off screen, for the tests that make windows: Xvfb picks a
# free display and writes its number to $WINEPREFIX/xvfb.display (wine-display.sh reads it); its
# process number is in $WINEPREFIX/xvfb.pid. Wine's desktop starts on that display.
set -e
display_file=$WINEPREFIX/xvfb.display
pid_file=$WINEPREFIX/xvfb.pid

stop_xvfb() {
    if [ -f "$pid_file" ]; then
        kill "$(cat "$pid_file")" 2>/dev/null || true
    fi
    rm -f "$pid_file" "$display_file"
}

case $1 in
start)
    exec </dev/null >/dev/null 2>&1
    # What a run that was cut short left: its server, whose desktop is on its X server, and that.
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
    stop_xvfb
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" &
    echo $! >"$pid_file"
    # Xvfb writes the number once it takes clients; a bounded wait for it.
    tries=0
    while [ ! -s "$display_file" ] && [ $tries -lt 200 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
    if [ -s "$display_file" ]; then
        DISPLAY=:$(cat "$display_file")
        export DISPLAY
    fi
    # Leaves by itself a while after the last program, should the run be cut short.
    wineserver --persistent=30
    wine wineboot
    # A program that crashes ends: on a display Wine's debugger would wait for a click on its box.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    ;;
stop)
    # A server that has already left needs no ending.
    wineserver --kill || true
    wineserver --wait
    stop_xvfb
    ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
