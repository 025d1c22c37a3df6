#!/bin/sh
# wine-display.sh COMMAND...: runs the command (Wine and a test program) on the display of the test
# session's X server (wine-session.sh), where one runs; without one (the build lists a program's tests
# with no session) the command runs without a display.
display_file=$WINEPREFIX/xvfb.display
pid_file=$WINEPREFIX/xvfb.pid
if [ -s "$display_file" ] && [ -f "$pid_file" ] && kill -0 "$(cat "$pid_file")" 2>/dev/null; then
    DISPLAY=:$(cat "$display_file")
    export DISPLAY
fi
exec "$@"
