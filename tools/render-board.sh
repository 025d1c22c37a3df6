#!/usr/bin/env bash
# Renders the card picture template/board.svg to template/board.jpg, the photograph that the
# main forms embed, and to template/board@2x.jpg, the same at twice the resolution, which
# screens at 200 % (or anything above 100 %) draw in its place. The JPEGs are committed; the
# build never runs this script. Each is a plain baseline JPEG (8-bit YCbCr, no progressive
# scans, no metadata) so that any libjpeg decodes it; the first at exactly the size the
# highlight positions were measured on, the second at exactly twice that.
set -euo pipefail

WIDTH=600
HEIGHT=299
QUALITY=90

root=$(cd "$(dirname "$0")/.." && pwd)
svg=${1:-$root/template/board.svg}
jpg=${2:-$root/template/board.jpg}
sharp=${jpg%.jpg}@2x.jpg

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

# render WIDTH HEIGHT OUTPUT
render() {
    local width=$1 height=$2 output=$3
    rsvg-convert --width "$width" --height "$height" --format png --output "$tmp/board.png" "$svg"
    # A JPEG has no transparency: flatten onto white, the colour of the window around the picture.
    convert "$tmp/board.png" \
        -background white -alpha remove -alpha off \
        -colorspace sRGB -type TrueColor -depth 8 \
        -sampling-factor 2x2,1x1,1x1 -interlace none -quality "$QUALITY" -strip \
        "JPEG:$tmp/board.jpg"
    local size
    size=$(identify -format '%wx%h' "$tmp/board.jpg")
    if [ "$size" != "${width}x${height}" ]; then
        echo "render-board: rendered $size instead of ${width}x${height}" >&2
        exit 1
    fi
    mv "$tmp/board.jpg" "$output"
    echo "render-board: wrote $output ($(stat -c %s "$output") bytes, $size)"
}

render "$WIDTH" "$HEIGHT" "$jpg"
render $((2 * WIDTH)) $((2 * HEIGHT)) "$sharp"
