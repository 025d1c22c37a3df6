#!/usr/bin/env bash
# Installs the Debian packages the project builds with, then configures and builds.
# Sourced by ./run and ./test; safe to run again (missing packages only, incremental build).
set -euo pipefail

# What the programs need to build and run.
# libxcb1-dev: the window manager's frames; fonts-wine and fonts-dejavu-core: the faces of the forms'
# fonts; libqt6printsupport6: the print dialog and printing, through CUPS where it runs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libjpeg-dev libxcb1-dev
    fonts-wine fonts-dejavu-core libqt6printsupport6)
# What the tests and benchmarks need besides: clang's libFuzzer for the fuzz targets, a window
# manager for the monkey test, valgrind for the step benchmarks, a session bus, the desktop's
# accessibility bus and its Python client for the accessibility tests, poppler's tools that read
# back the PDF files the programs write.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev valgrind xvfb xauth xdotool x11-utils imagemagick openbox clang
    libclang-rt-14-dev dbus-daemon dbus-bin at-spi2-core python3-pyatspi poppler-utils)
# What making the Debian packages needs (./run package), and what the tests of the installation
# check it with besides.
PACKAGING_PACKAGES=(dpkg-dev file)
TEST_PACKAGES+=("${PACKAGING_PACKAGES[@]}" desktop-file-utils appstream groff-base lintian)

# What the Windows build needs (./run win, ./test): the 32-bit mingw-w64 compilers of the POSIX
# thread model, and Wine, with its 32-bit part, to run what they make; librsvg and icoutils draw the
# programs' icon; NSIS makes the installer; GoogleTest's sources for the tests.
WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix wine wine32 librsvg2-bin icoutils nsis googletest)

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local missing
    missing=$(missing_packages "$@" | tr '\n' ' ')
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run as root:" >&2
        echo "  apt-get update && apt-get install -y $missing" >&2
        exit 1
    fi
    echo "Installing: $missing"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}

# install_windows_packages: installs those of WINDOWS_PACKAGES that are missing; wine32 is a package
# of the i386 architecture, which dpkg must know first.
install_windows_packages() {
    [ -z "$(missing_packages "${WINDOWS_PACKAGES[@]}")" ] && return 0
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "Missing packages of the i386 architecture. Run as root:" >&2
            echo "  dpkg --add-architecture i386" >&2
            exit 1
        fi
        dpkg --add-architecture i386
    fi
    install_packages "${WINDOWS_PACKAGES[@]}"
}

# forget_moved_cache DIR: CMake refuses a build tree whose cache it made for a checkout at another
# path, as when the checkout was copied or moved; such a cache goes, and DIR is configured afresh.
# What was built stays, and is rebuilt only where it must be.
forget_moved_cache() {
    local cache=$1/CMakeCache.txt source build
    [ -f "$cache" ] || return 0
    source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    build=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
    [ "$(realpath -m "$source")" != "$(pwd -P)" ] || [ "$(realpath -m "$build")" != "$(realpath "$1")" ] ||
        return 0
    echo "$1 was configured for the checkout at $source: configuring it afresh"
    rm -rf "$cache" "$1/CMakeFiles"
}

# configure_and_build DIR [cmake options...]: configures every time, so that the options of
# the caller always hold (a tree first built by ./run still gets ./test's warnings as errors).
configure_and_build() {
    local dir=$1
    shift
    forget_moved_cache "$dir"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir"
}
