#!/usr/bin/env bash
# Starts the program on the X display of xvfb-run and reads the icon its main window gives the
# window system (_NET_WM_ICON): the card's picture, drawn from the SVG that the desktop entries
# install, at every size from 16 to 128 pixels (Qt gives X no larger one). Its corner is transparent and its middle opaque,
# as the card's outline has it; a generic icon would be a square.
# Usage: window_icon.sh PROGRAM TITLE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1 title=$2
pid=
trap 'kill "$pid" 2>/dev/null || true' EXIT

HWLINK_SIM_CARDS=7E21 "$program" &
pid=$!
window=$(shown_window "$title")

# Each icon as one line: width, height, the alpha of its corner pixel (0, 0) and of its middle.
icons=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' | awk '
    BEGIN { at = 0 }
    {
        if (at == 0) { w = $1; at = 1; next }
        if (at == 1) { h = $1; n = 0; at = 2; next }
        if (n == 0) corner = int($1 / 16777216) % 256
        if (n == int(h / 2) * w + int(w / 2)) middle = int($1 / 16777216) % 256
        if (++n == w * h) { print w, h, corner, middle; at = 0 }
    }')
[ -n "$icons" ] || { echo "the window of $title has no icon"; exit 1; }
for size in 16 32 48 128; do
    read -r w h corner middle < <(grep "^$size $size " <<<"$icons") ||
        { echo "no icon of $size x $size; the window has: $icons"; exit 1; }
    [ "$corner" = 0 ] && [ "$middle" = 255 ] ||
        { echo "the $size x $size icon is not the card's: corner alpha $corner, middle $middle"; exit 1; }
done
echo "the window of $title shows the card icon at $(awk '{ printf "%s%dx%d", sep, $1, $2; sep = ", " }' <<<"$icons")"
