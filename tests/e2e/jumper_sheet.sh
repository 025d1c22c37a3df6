#!/usr/bin/env bash
# Saves and prints the jumper sheet of the real program under a window manager, through the keys
# of its File menu, with the desktop's dialogs answered as a user answers them: a name typed into
# the save dialog and Return gives a PDF file whose words pdftotext reads back, a name ending in
# .png a picture of the whole A4 page at 300 dpi; Escape in the dialog saves nothing and shows no
# error. In the print dialog, with no print server to find printers on, the printer is printing
# to a file: the file's name typed over the proposed one and Return print the sheet to it. File >
# Exit then ends the program with status 0.
#
#   jumper_sheet.sh PROGRAM MAIN_WINDOW_TITLE
set -euo pipefail
if [ -z "${JUMPER_SHEET_SCREEN:-}" ]; then
    # Whole file names are typed into the dialogs, so the script brings a display of its own whose
    # keys do not repeat (-r): a letter typed twice would name a folder that is not there.
    JUMPER_SHEET_SCREEN=1280x1024 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset -r" "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=$1
title=$2
folder=$(mktemp -d)
pid=
WM_PID=
trap 'kill "$pid" "$WM_PID" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# expect_sheet FILE: the words of the sheet are in the PDF file.
expect_sheet() {
    local text words
    text=$(pdftotext -layout "$1" -)
    for words in "MX-4820 jumper settings" "1. DAC Range Selection" "2. Single Ended/Differential" \
        "3. A/D Range Selection"; do
        grep -qF "$words" <<<"$text" || fail "\"$words\" is not on the sheet in $1:"$'\n'"$text"
    done
}

# open_dialog KEYS TITLE: presses the keys in the main window and prints the id of the dialog,
# which comes up above the help window, although that one stays on top. (It returns at a failed
# wait itself: in a command substitution the shell would go on.)
open_dialog() {
    local dialog
    focus_window "$title" >/dev/null || return 1
    xdotool key "$1"
    dialog=$(focus_window "$2") || return 1
    stacked_above "$dialog" "$help" || fail "the dialog \"$2\" opened beneath the help window"
    echo "$dialog"
}

# save_as NAME: File > Save Jumper Sheet with its key, the name typed, and Return.
save_as() {
    open_dialog ctrl+s "Save Jumper Sheet" >/dev/null
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_window hidden "Save Jumper Sheet"
}

files() { find "$folder" -mindepth 1 -printf '%f\n' | sort | tr '\n' ' '; }

# wait_for_file NAME WHAT: waits until the file NAME in the folder is there and not empty. The
# program writes a sheet under a temporary name beside it and renames it into place once all of
# it is written, so the file under its name is the whole sheet.
wait_for_file() { wait_until "no $1 was written after $2" test -s "$folder/$1"; }

start_window_manager
# No print server: the print dialog's printer is printing to a file, whatever this machine has.
(cd "$folder" && exec env CUPS_SERVER=/nonexistent/cups.sock "$program") &
pid=$!
# The help window that opens at the start stays on top, where it is, over the dialogs' places.
help=$(focus_window "Instructions for Settings utility")

save_as "$folder/sheet.pdf"
wait_for_file sheet.pdf "the save dialog"
expect_sheet "$folder/sheet.pdf"

save_as "$folder/sheet.png"
wait_for_file sheet.png "the save dialog"
picture=$(identify -format '%m %w %h' "$folder/sheet.png")
[ "$picture" = "PNG 2480 3508" ] || fail "sheet.png is \"$picture\", not an A4 PNG picture at 300 dpi"

before=$(files)
open_dialog ctrl+s "Save Jumper Sheet" >/dev/null
xdotool key Escape
wait_window hidden "Save Jumper Sheet"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the cancelled save dialog"
[ "$(files)" = "$before" ] || fail "the cancelled save dialog left $(files), not $before"
window_hidden "Save Jumper Sheet" || fail "the cancelled save dialog left a window behind"

dialog=$(open_dialog ctrl+p "Print Jumper Sheet")
# The output file's field, below the printer's name, location and type.
client_geometry "$dialog"
xdotool mousemove --window "$dialog" $((WIDTH / 2)) $((HEIGHT * 120 / 183)) click --clearmodifiers 1
xdotool key ctrl+a
xdotool type --delay 20 "$folder/printed.pdf"
xdotool key Return
wait_window hidden "Print Jumper Sheet"
wait_for_file printed.pdf "the print dialog"
expect_sheet "$folder/printed.pdf"

focus_window "$title" >/dev/null
exit_through_file_menu "$pid"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "the sheet was saved as PDF and PNG, printed to a file, and a cancelled save left nothing"
