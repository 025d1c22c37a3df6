# Shared steps of the tests of the installation (installed_tree.sh, deb_packages.sh): the files
# that are meant to be installed, and the installed programs started from where they were put.
# Source it after lib.sh. A started program's id is left in RUNNING_PID, for the caller's trap
# to end it when a step fails.
RUNNING_PID=

# The programs that are installed, each as "NAME TARGET": built as TARGET, installed as bin/NAME
# in the package NAME. A further program installed with mx_install_program joins them here.
INSTALLED_PROGRAMS=("mx4820-settings Settings" "mx4820-dac DAC" "mx4820-cardcheck CardCheck")
STAND_IN_PACKAGE=mx4820-hwlink-stand-in

# intended_files LIBDIR: every file that an installation holds, relative to its prefix: each
# program's (its package's) and the stand-in's (its package's).
intended_files() {
    local program
    for program in "${INSTALLED_PROGRAMS[@]}"; do
        program_files $program
    done
    stand_in_files "$1"
}

# package_documents PACKAGE: the copyright file and changelog that every package carries.
package_documents() {
    echo "share/doc/$1/changelog.gz"
    echo "share/doc/$1/copyright"
}

# program_files NAME TARGET: the files of the program built as TARGET and installed as NAME.
program_files() {
    echo "bin/$1"
    echo "share/applications/$1.desktop"
    echo "share/icons/hicolor/scalable/apps/$1.svg"
    echo "share/man/man1/$1.1.gz"
    echo "share/metainfo/org.mx4820.$2.metainfo.xml"
    package_documents "$1"
}

# stand_in_files LIBDIR: the files of the stand-in driver library's package.
stand_in_files() {
    echo "$1/libhwlink.so"
    package_documents "$STAND_IN_PACKAGE"
    echo "share/lintian/overrides/$STAND_IN_PACKAGE"
}

# make_packages BUILD_DIR FOLDER: makes the Debian packages of the build tree in FOLDER, or says
# what went wrong.
make_packages() {
    local made
    made=$(cpack --config "$1/CPackConfig.cmake" -G DEB -B "$2" 2>&1) || {
        echo "$made" >&2
        return 1
    }
}

# expect_same_list WHAT EXPECTED ACTUAL: both sorted lists of lines, or it names the difference.
expect_same_list() {
    [ "$2" = "$3" ] && return 0
    echo "$1 differ from the intended ones (< intended, > found):" >&2
    diff <(echo "$2") <(echo "$3") >&2
    return 1
}

# runpath_folder PROGRAM: the one folder of the program's run path, with $ORIGIN resolved.
runpath_folder() {
    local runpath
    runpath=$(readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
    case "$runpath" in
        '$ORIGIN'/*) realpath -m "$(dirname "$1")/${runpath#'$ORIGIN'/}" ;;
        *) echo "the run path of $1 is not relative to it: '$runpath'" >&2; return 1 ;;
    esac
}

# expect_library_in_runpath PROGRAM LIBDIR: the program's run path leads to libhwlink.so in
# LIBDIR, where the installation put it.
expect_library_in_runpath() {
    local folder
    folder=$(runpath_folder "$1")
    [ "$folder" = "$(realpath -m "$2")" ] && [ -f "$folder/libhwlink.so" ] || {
        echo "the run path of $1 leads to $folder, not to libhwlink.so in $2" >&2
        return 1
    }
}

# loaded_driver PID: the libhwlink.so that the running program has mapped, if any.
loaded_driver() {
    awk '$6 ~ /\/libhwlink\.so$/ { print $6; exit }' "/proc/$1/maps"
}

# check_installed_settings PROGRAM LIBDIR: the installed Settings starts without the driver
# library loaded (it binds it only for a card list) with a run path that leads to the installed
# one, shows its window and ends through File > Exit with status 0.
check_installed_settings() {
    expect_library_in_runpath "$1" "$2"
    env -u LD_LIBRARY_PATH "$1" &
    RUNNING_PID=$!
    # The help window opens by itself and takes the focus; the main window takes it back after
    # that, for the keys of File > Exit to reach it.
    wait_window shown "Instructions for Settings utility"
    focus_window Setup >/dev/null
    local driver
    driver=$(loaded_driver "$RUNNING_PID")
    [ -z "$driver" ] || { echo "$1 loaded $driver at its start" >&2; return 1; }
    exit_through_file_menu "$RUNNING_PID"
    [ "$EXIT_STATUS" = 0 ] || { echo "$1 ended with status $EXIT_STATUS" >&2; return 1; }
}

# check_installed_dac PROGRAM LIBDIR: the installed DAC starts with the installed driver library,
# which it calls to count the cards, and ends through its Exit button (Alt+X) with status 0.
check_installed_dac() {
    expect_library_in_runpath "$1" "$2"
    local trace
    trace=$(mktemp)
    env -u LD_LIBRARY_PATH HWLINK_SIM_CARDS=7E21 HWLINK_SIM_TRACE="$trace" "$1" &
    RUNNING_PID=$!
    focus_window "Win32 DAC Sample" >/dev/null
    local driver calls
    driver=$(loaded_driver "$RUNNING_PID")
    calls=$(cat "$trace")
    rm -f "$trace"
    [ "$driver" = "$(realpath "$2/libhwlink.so")" ] && grep -qx GetNumCards <<<"$calls" || {
        echo "$1 runs with '$driver' instead of $2/libhwlink.so; its calls: $calls" >&2
        return 1
    }
    xdotool key alt+x
    wait_for_exit "$RUNNING_PID"
    [ "$EXIT_STATUS" = 0 ] || { echo "$1 ended with status $EXIT_STATUS" >&2; return 1; }
}

# check_installed_cardcheck PROGRAM LIBDIR: the installed CardCheck binds the installed driver
# library at run time for its card list, shows the list, and ends through File > Exit with
# status 0.
check_installed_cardcheck() {
    expect_library_in_runpath "$1" "$2"
    env -u LD_LIBRARY_PATH HWLINK_SIM_CARDS=7E21 "$1" &
    RUNNING_PID=$!
    shown_window "MX-4820 Cards installed" >/dev/null
    local driver
    driver=$(loaded_driver "$RUNNING_PID")
    [ "$driver" = "$(realpath "$2/libhwlink.so")" ] || {
        echo "$1 runs with '$driver' instead of $2/libhwlink.so" >&2
        return 1
    }
    # The help window, which opens by itself after the list, takes the focus; the main window
    # takes it back after that, for the keys of File > Exit to reach it.
    wait_window shown "Instructions for Settings utility"
    focus_window "Card Check" >/dev/null
    exit_through_file_menu "$RUNNING_PID"
    [ "$EXIT_STATUS" = 0 ] || { echo "$1 ended with status $EXIT_STATUS" >&2; return 1; }
}
