#!/usr/bin/env bash
# Reads the real program as a screen reader does: starts a session bus of its own with
# dbus-run-session, on which the desktop's accessibility bus (at-spi2-core) starts when the
# program asks for it; starts the program with Qt's accessibility on, its driver library serving
# one MX-4820; then tests/e2e/accessible.py walks the tree from the program's root and runs the
# check named (check-settings, check-dac, check-cardcheck). The accessibility bus, the program
# and the session bus are stopped at the end.
set -euo pipefail
# lib.sh sets and exports E2E_WAIT_SECONDS, the bound of accessible.py's waits.
source "$(dirname "$0")/lib.sh"
program=$1
check=$2

# pyatspi belongs to Debian's Python, which another python3 on PATH may not be.
python=/usr/bin/python3
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "$python cannot import pyatspi: install python3-pyatspi (tools/setup.sh lists it)" >&2
    exit 1
fi

if [ -z "${MX_OWN_SESSION_BUS:-}" ]; then
    exec env MX_OWN_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi

pid=
stop() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    # The accessibility bus that this session's bus started for the program.
    local launcher
    launcher=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>/dev/null | awk '{print $2}') || true
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null || true
}
trap stop EXIT

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HWLINK_SIM_CARDS=7E21 "$program" &
pid=$!
"$python" "$(dirname "$0")/accessible.py" "$(basename "$program")" "$check"
