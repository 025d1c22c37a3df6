#!/bin/sh
# wine-session.sh start|stop: the Wine session that serves a whole test run of the Windows build, in
# the prefix that WINEPREFIX names. Started afresh for each test program, Wine's server and its
# services would take most of every test's time, and CTest would wait for them to leave, since they
# hold the output of the program that started them open.
set -e
case $1 in
start)
    exec </dev/null >/dev/null 2>&1
    # Leaves by itself a while after the last program, should the run be cut short.
    wineserver --persistent=30
    wine wineboot
    ;;
stop)
    # A server that has already left needs no ending.
    wineserver --kill || true
    wineserver --wait
    ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
