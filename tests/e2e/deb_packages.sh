#!/usr/bin/env bash
# Makes the Debian packages with CPack from the build tree and checks each one's files and
# dependencies (the Qt 6 and libjpeg packages as dpkg-shlibdeps found them, a driver for DAC),
# then installs them on this machine with dpkg -i, starts the programs from /usr/bin on the X
# display of xvfb-run, and removes them with dpkg -r, which must leave none of their files.
# Needs root; skipped (status 77) otherwise. Refuses to run where the packages, or another
# libhwlink.so, are installed already, since it removes what it installed.
#
#   deb_packages.sh BUILD_DIR LIBDIR     (LIBDIR: the library folder under the prefix)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installed.sh"
build=$1
libdir=$2
packages=()
for program in "${INSTALLED_PROGRAMS[@]}"; do
    packages+=("${program%% *}")
done
packages+=("$STAND_IN_PACKAGE")

[ "$(id -u)" = 0 ] || { echo "dpkg needs root: skipped"; exit 77; }
for package in "${packages[@]}"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ] || {
        echo "$package is installed already"
        exit 1
    }
done
[ ! -e "/usr/$libdir/libhwlink.so" ] || { echo "/usr/$libdir/libhwlink.so is installed already"; exit 1; }

work=$(mktemp -d)
installed=0
# dpkg keeps what it knows of a removed package until it is purged; purging leaves the machine as
# it was.
cleanup() {
    [ -z "$RUNNING_PID" ] || kill "$RUNNING_PID" 2>/dev/null || true
    [ "$installed" = 0 ] || dpkg -P "${packages[@]}" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

make_packages "$build" "$work"
deb() { echo "$work/$1"_*.deb; }
expect_same_list "The packages made" "$(printf '%s\n' "${packages[@]}" | sort)" \
    "$(cd "$work" && ls -- *.deb | sed 's/_.*//' | sort)"

# Each package holds its own part of the intended files, under /usr.
packaged_files() {
    dpkg-deb -c "$(deb "$1")" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | sort
}
for program in "${INSTALLED_PROGRAMS[@]}"; do
    expect_same_list "The files of ${program%% *}" "$(program_files $program | sort)" \
        "$(packaged_files "${program%% *}")"
done
expect_same_list "The files of $STAND_IN_PACKAGE" "$(stand_in_files "$libdir" | sort)" \
    "$(packaged_files "$STAND_IN_PACKAGE")"

# expect_field PACKAGE FIELD ENTRY...: each entry is one of the field's comma-separated entries.
expect_field() {
    local field entries entry
    field=$(dpkg-deb -f "$(deb "$1")" "$2")
    entries=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$field")
    for entry in "${@:3}"; do
        grep -qxF "$entry" <<<"$entries" || { echo "$1 lacks '$entry' in $2: $field"; exit 1; }
    done
}
expect_field mx4820-settings Depends libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libxcb1 qt6-qpa-plugins \
    fonts-wine fonts-dejavu-core
expect_field mx4820-dac Depends libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 qt6-qpa-plugins fonts-wine \
    fonts-dejavu-core "mx4820-hwlink-stand-in | hwlink-driver"
expect_field mx4820-cardcheck Depends libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libxcb1 \
    qt6-qpa-plugins fonts-wine fonts-dejavu-core "mx4820-hwlink-stand-in | hwlink-driver"
expect_field mx4820-hwlink-stand-in Depends libc6 libstdc++6
expect_field mx4820-hwlink-stand-in Provides hwlink-driver
expect_field mx4820-hwlink-stand-in Conflicts hwlink-driver
# Each package is described by its own text, its first line the synopsis.
for package in "${packages[@]}"; do
    expect_same_list "The description lines of $package" \
        "$(sed '1!s/^/ /' "$(dirname "$0")/../../packaging/$package/$package.description")" \
        "$(dpkg-deb -f "$(deb "$package")" Description)"
done

installed=1
dpkg -i $(for package in "${packages[@]}"; do deb "$package"; done) >/dev/null
owned=$(for package in "${packages[@]}"; do dpkg -L "$package"; done | while read -r path; do
    [ -d "$path" ] || echo "$path"
done)

check_installed_settings /usr/bin/mx4820-settings "/usr/$libdir"
check_installed_dac /usr/bin/mx4820-dac "/usr/$libdir"
check_installed_cardcheck /usr/bin/mx4820-cardcheck "/usr/$libdir"

dpkg -r "${packages[@]}" >/dev/null
left=$(while read -r path; do [ ! -e "$path" ] || echo "$path"; done <<<"$owned")
[ -z "$left" ] || { echo "dpkg -r left files behind: $left"; exit 1; }
echo "The packages install, their programs start from /usr/bin," \
    "and dpkg -r removes all $(wc -l <<<"$owned") files"
