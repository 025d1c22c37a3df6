#!/usr/bin/env bash
# Installs the build tree under a temporary DESTDIR with the prefix /usr, as a package would:
# exactly the intended files must land there (nothing from tests, benchmarks or tools) and be the
# ones the install manifest names, the desktop entries, AppStream data and manual pages must pass
# their checkers (appstreamcli strictly, the others without a remark), no run path may lead to the
# current folder, and the installed Settings and DAC must start on the X display of xvfb-run with
# the installed driver library in reach.
#
#   installed_tree.sh BUILD_DIR LIBDIR     (LIBDIR: the library folder under the prefix)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installed.sh"
build=$1
libdir=$2
root=$(mktemp -d)
trap '[ -z "$RUNNING_PID" ] || kill "$RUNNING_PID" 2>/dev/null || true; rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr

expect_same_list "The installed files" "$(intended_files "$libdir" | sort)" \
    "$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)"
[ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || { echo "files outside the prefix"; exit 1; }
# The install manifest, what removes an installation made without a package, names the same files.
expect_same_list "The files in the install manifest" "$(intended_files "$libdir" | sed 's|^|/usr/|' | sort)" \
    "$(sort "$build/install_manifest.txt")"

"$(dirname "$0")/../driverlink/runpaths.sh" "$root"

# expect_silent CHECKER FILE...: the checker passes every file and has nothing to say.
expect_silent() {
    local remarks
    remarks=$("$@" 2>&1) || { echo "$1 refuses: $remarks"; exit 1; }
    [ -z "$remarks" ] || { echo "$1 remarks: $remarks"; exit 1; }
}
expect_silent desktop-file-validate "$prefix"/share/applications/*.desktop
for file in "$prefix"/share/man/man1/*.1.gz; do
    expect_silent groff -man -Tutf8 -ww -z <(zcat "$file")
done
# appstreamcli checks the AppStream data against the desktop entries beside it, and states its
# verdict even when it has nothing else to say; --strict fails on hints too.
remarks=$(appstreamcli validate-tree --strict --no-net "$root") || { echo "$remarks"; exit 1; }

check_installed_settings "$prefix/bin/mx4820-settings" "$prefix/$libdir"
check_installed_dac "$prefix/bin/mx4820-dac" "$prefix/$libdir"
check_installed_cardcheck "$prefix/bin/mx4820-cardcheck" "$prefix/$libdir"
echo "The installation under $prefix holds the intended files, passes its checkers, and its programs start"
