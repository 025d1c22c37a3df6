#!/usr/bin/env bash
# Renders the card picture template/board.svg to template/board.jpg, the photograph that the
# main form of Settings embeds. The JPEG is committed; the build never runs this script.
# The output is a plain baseline JPEG (8-bit YCbCr, no progressive scans, no metadata) so that
# any libjpeg decodes it, at exactly the size the highlight positions were measured on.
set -euo pipefail

WIDTH=600
HEIGHT=299
QUALITY=90

root=$(cd "$(dirname "$0")/.." && pwd)
svg=${1:-$root/template/board.svg}
jpg=${2:-$root/template/board.jpg}

need() {
    local tool=$1 package=$2
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "render-board: '$tool' not found; install it with: apt-get install $package" >&2
        exit 1
    fi
}

need rsvg-convert librsvg2-bin
need convert imagemagick
need identify imagemagick

if [ ! -f "$svg" ]; then
    echo "render-board: no such picture: $svg" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rsvg-convert --width "$WIDTH" --height "$HEIGHT" --format png --output "$tmp/board.png" "$svg"

# A JPEG has no transparency: flatten onto white, the colour of the window around the picture.
convert "$tmp/board.png" \
    -background white -alpha remove -alpha off \
    -colorspace sRGB -type TrueColor -depth 8 \
    -sampling-factor 2x2,1x1,1x1 -interlace none -quality "$QUALITY" -strip \
    "JPEG:$tmp/board.jpg"

size=$(identify -format '%wx%h' "$tmp/board.jpg")
if [ "$size" != "${WIDTH}x${HEIGHT}" ]; then
    echo "render-board: rendered $size instead of ${WIDTH}x${HEIGHT}" >&2
    exit 1
fi

mv "$tmp/board.jpg" "$jpg"
echo "render-board: wrote $jpg ($(stat -c %s "$jpg") bytes, $size)"
