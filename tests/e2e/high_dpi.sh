#!/usr/bin/env bash
# DAC and Settings on a 2560 x 2048 screen, each at QT_SCALE_FACTOR=2 and at 1 as a user would
# start them there: at 2 each window is exactly twice its size at 1, and what the programs paint
# themselves is drawn at the screen's resolution, not enlarged: DAC's readout (text) and a drawn
# jumper of Settings' "Single Ended/Differential" popup differ from their pictures at 1 enlarged
# to twice the size, and hold detail one screen pixel fine, which an enlarged picture never has.
# The pictures stay in the folder given (OUTPUT) for a person to look at.
# Usage: high_dpi.sh SETTINGS DAC OUTPUT
set -euo pipefail
if [ -z "${HIGH_DPI_SCREEN:-}" ]; then
    # The screen's size matters, so the script brings a display of its own (-r: no repeated keys).
    HIGH_DPI_SCREEN=2560x2048 exec xvfb-run -a -s "-screen 0 2560x2048x24 -noreset -r" "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
settings=$1 dac=$2 out=$3
mkdir -p "$out"
pid=
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() { echo "high_dpi: $*" >&2; exit 1; }

# size WINDOW: the window's width and height on the screen, in screen pixels.
size() { xwininfo -id "$1" | awk -F: '/^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print w + 0, h + 0 }'; }

# colours FILE: how many colours the picture holds.
colours() { convert "$1" -format '%k' info:; }

# differing A B: how many pixels of the two pictures of one size differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# shoot_until_drawn WINDOW GEOMETRY FILE: what the window shows there, once it shows more than
# its background.
drawn() { import -window "$1" -crop "$2" +repage "$3" && [ "$(colours "$3")" -gt 1 ]; }
shoot_until_drawn() { wait_until "nothing was drawn at $2 of the window" drawn "$@" || fail "no picture of $3"; }

# end_program: ends the program started last.
end_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# dac SCALE: DAC at the scale, its window's size in dac-SCALE.size and, once Initialize is
# pressed, its readout (340 x 18 at 24, 48 of the window) in dac-readout-SCALE.png.
dac() {
    local scale=$1 window
    QT_SCALE_FACTOR=$scale HWLINK_SIM_CARDS=7E21 "$dac" &
    pid=$!
    window=$(focus_window "Win32 DAC Sample")
    size "$window" >"$out/dac-$scale.size"
    xdotool key Return
    shoot_until_drawn "$window" "$((340 * scale))x$((18 * scale))+$((24 * scale))+$((48 * scale))" \
        "$out/dac-readout-$scale.png"
    end_program
}

# settings SCALE: Settings at the scale; Esc in the help window that opens by itself opens the
# first popup, whose size goes to settings-popup-SCALE.size and whose drawn three-pin jumpers
# (the box round their maroon caps and 10 logical pixels more) to settings-jumper-SCALE.png.
settings() {
    local scale=$1 popup box
    QT_SCALE_FACTOR=$scale "$settings" &
    pid=$!
    shown_window Setup >/dev/null
    focus_window "Instructions for Settings utility" >/dev/null
    xdotool key Escape
    popup=$(focus_window "Single Ended/Differential")
    size "$popup" >"$out/settings-popup-$scale.size"
    shoot_until_drawn "$popup" "$(size "$popup" | tr ' ' x)+0+0" "$out/settings-popup-$scale.png"
    box=$(convert "$out/settings-popup-$scale.png" -fill black +opaque 'rgb(128,0,0)' -trim \
        -format '%w %h %X %Y' info: | tr -d '+')
    read -r w h x y <<<"$box"
    local margin=$((10 * scale))
    convert "$out/settings-popup-$scale.png" -crop "$((w + 2 * margin))x$((h + 2 * margin))+$((x - margin))+$((y - margin))" \
        +repage "$out/settings-jumper-$scale.png"
    end_program
}

# sharper NAME: NAME-2.png against NAME-1.png enlarged to twice its size (NAME-1-enlarged.png):
# the same size, different pixels, and detail finer than two screen pixels.
sharper() {
    local name=$1
    convert "$out/$name-1.png" -scale 200% "$out/$name-1-enlarged.png"
    convert "$out/$name-2.png" -scale 50% -scale 200% "$out/$name-2-coarsened.png"
    local small large
    small=$(identify -format '%wx%h' "$out/$name-1-enlarged.png")
    large=$(identify -format '%wx%h' "$out/$name-2.png")
    [ "$small" = "$large" ] || fail "$name at scale 2 is $large, not twice its $small / 2 at scale 1"
    [ "$(differing "$out/$name-2.png" "$out/$name-1-enlarged.png")" -gt 0 ] ||
        fail "$name at scale 2 is the picture at scale 1 enlarged"
    [ "$(differing "$out/$name-2.png" "$out/$name-2-coarsened.png")" -gt 0 ] ||
        fail "$name at scale 2 has no detail finer than two screen pixels"
}

# twice NAME: NAME-2.size is exactly twice NAME-1.size.
twice() {
    local w1 h1 w2 h2
    read -r w1 h1 <"$out/$1-1.size"
    read -r w2 h2 <"$out/$1-2.size"
    [ "$w2 x $h2" = "$((2 * w1)) x $((2 * h1))" ] || fail "$1 is $w2 x $h2 at scale 2 and $w1 x $h1 at 1"
}

for scale in 1 2; do
    dac "$scale"
    settings "$scale"
done
twice dac
twice settings-popup
sharper dac-readout
sharper settings-jumper
echo "high_dpi: at scale 2 the windows are twice their size, the readout and the jumpers drawn anew; pictures in $out"
