#!/usr/bin/env bash
# Makes the Debian packages with CPack from the build tree and checks them with lintian: no error
# and no warning (the stand-in's unversioned library name is overridden in its package, which
# says why), and built with Debian's hardening (bindnow, fortified functions), which lintian
# reports among its notes. Skipped (status 77) where lintian is not installed; ./test installs it.
#
#   lintian.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/installed.sh"
build=$1
command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_packages "$build" "$work"
# Lintian warns on its own standard error when it runs as root; its findings go to standard output.
findings=$(lintian --info --tag-display-limit 0 "$work"/*.deb 2>/dev/null) || true
faults=$(grep -E '^[EW]: |hardening-' <<<"$findings" || true)
[ -z "$faults" ] || { echo "lintian finds:"; echo "$faults"; exit 1; }
echo "lintian finds no error, no warning and no want of hardening in $(ls "$work"/*.deb | wc -l) packages"
