#!/usr/bin/env bash
# run.sh SCRIPT ARGUMENT...: runs one of the end-to-end scripts against the Windows programs (the
# arguments name them through wine-program.sh's wrappers), as a user of them would see them: on an
# X display of its own under openbox, in the Wine prefix that WINEPREFIX names, with a Wine server
# of its own. Wine takes the screen's size from the display its server started with, so no server
# may outlive a test that brings a display of another size.
set -euo pipefail
if [ -z "${E2E_WINDOWS_DISPLAY:-}" ]; then
    export E2E_WINDOWS_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset -r" "$0" "$@"
fi
source "$(dirname "$0")/../lib.sh"
# The frame that Wine draws round a tool window, with its default metrics: a border of 4 pixels, and
# a caption of 16 above the client area.
export E2E_SELF_FRAME="4 20 4 4"
export E2E_FOCUS_BY_ACTIVATION=1
script=$1
shift

end_session() {
    kill "${WM_PID:-}" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
}
end_session
trap end_session EXIT
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init
start_window_manager
bash "$(dirname "$0")/../$script" "$@"
