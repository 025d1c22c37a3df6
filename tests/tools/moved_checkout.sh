#!/usr/bin/env bash
# The scripts' configure step after the checkout has moved: a build tree configured for the old
# path, which CMake itself refuses, is configured afresh; one configured for the current path
# keeps its cache. Uses a tiny project in a temporary folder with the real tools/setup.sh.
#
#   moved_checkout.sh SETUP_SCRIPT
set -euo pipefail
setup=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/old"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(tiny NONE)\n' >"$work/old/CMakeLists.txt"
source "$setup"

# cached NAME: the value of the cache entry NAME of the tree in build/.
cached() { sed -n "s/^$1:[A-Z]*=//p" build/CMakeCache.txt; }

cd "$work/old"
configure_and_build build -DMARK=first >/dev/null
configure_and_build build >/dev/null
[ "$(cached MARK)" = first ] || { echo "a tree of this checkout lost its cache"; exit 1; }

mv "$work/old" "$work/new"
cd "$work/new"
! cmake -S . -B build >/dev/null 2>&1 || { echo "CMake took the moved cache: nothing to show here"; exit 1; }
configure_and_build build >/dev/null || { echo "the moved tree was not configured afresh"; exit 1; }
[ "$(cached CMAKE_HOME_DIRECTORY)" = "$work/new" ] && [ -z "$(cached MARK)" ] ||
    { echo "the moved tree kept its old cache"; exit 1; }
echo "a tree made for another path was configured afresh; one made here kept its cache"
