#!/bin/sh
# windows-packages.sh INSTALLER ZIP CMAKE: installs the Windows programs silently under Wine (in the
# session's prefix, which WINEPREFIX names), with and without the stand-in, checks what lands where,
# and uninstalls silently: nothing of the installation may be left, and nothing that was not its
# own may go. Then checks what the zip holds.
set -eu
installer=$1
zip=$2
cmake=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/MX-4820"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/MX-4820"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\MX-4820'
programs="Settings.exe DAC.exe CardCheck.exe"
shortcuts="MX-4820 Settings.lnk|MX-4820 DAC.lnk|MX-4820 CardCheck.lnk|Uninstall MX-4820.lnk"

# A failed check leaves no installation behind for the next run.
clean_up() {
    rm -rf "$folder" "$menu"
    wine reg delete "$key" /f >/dev/null 2>&1 || true
}
trap clean_up EXIT

registered() {
    wine reg query "$key" >/dev/null 2>&1
}

# The uninstaller runs on from a copy of itself and leaves at once: its work is done when it has
# removed itself and its registration, which it does last. Bounded, as every wait of the tests.
wait_for_removal() {
    waited=0
    while [ -e "$folder/Uninstall.exe" ] || registered; do
        [ $waited -lt 150 ] || fail "the uninstaller did not finish within 30 s"
        sleep 0.2
        waited=$((waited + 1))
    done
}

install() {
    [ ! -e "$folder" ] || fail "the installation folder is there before the installation"
    wine "$installer" /S "$@"
    for file in $programs README.txt Uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$file was not installed"
    done
    ( IFS='|'; for link in $shortcuts; do [ -f "$menu/$link" ] || fail "no Start menu entry $link"; done )
    registered || fail "the installation is not registered for removal"
}

uninstall() {
    wine "$folder/Uninstall.exe" /S
    wait_for_removal
    [ ! -e "$menu" ] || fail "the Start menu folder is left: $(ls "$menu")"
    ! registered || fail "the registration for removal is left"
}

# Without the stand-in: the maker's HWLINK.dll is the one to use.
install
[ ! -e "$folder/HWLINK.dll" ] || fail "the stand-in was installed without being chosen"
uninstall
[ ! -e "$folder" ] || fail "the installation folder is left: $(ls "$folder")"

# With the stand-in, which goes with the rest.
install /STANDIN
[ -f "$folder/HWLINK.dll" ] || fail "the chosen stand-in was not installed"
uninstall
[ ! -e "$folder" ] || fail "the installation folder is left: $(ls "$folder")"

# The maker's HWLINK.dll and a file of the user's in the folder stay, and so does the folder.
install
echo maker > "$folder/HWLINK.dll"
echo mine > "$folder/notes.txt"
uninstall
[ "$(cat "$folder/HWLINK.dll")" = maker ] || fail "the maker's HWLINK.dll was removed"
[ -f "$folder/notes.txt" ] || fail "the user's file was removed"
for file in $programs README.txt Uninstall.exe; do
    [ ! -e "$folder/$file" ] || fail "$file is left"
done
rm -r "$folder"

# The zip: one folder, the programs and the notes in it, the stand-in in a folder of its own.
listing=$("$cmake" -E tar tf "$zip" | sort | tr '\n' ' ')
base=$(basename "$zip" -win32.zip)
expected=$(printf '%s\n' "$base/" "$base/CardCheck.exe" "$base/DAC.exe" "$base/README.txt" "$base/Settings.exe" \
    "$base/stand-in/" "$base/stand-in/HWLINK.dll" | sort | tr '\n' ' ')
[ "$listing" = "$expected" ] || fail "the zip holds: $listing; expected: $expected"
echo "installed, uninstalled and listed: all as expected"
