#pragma once
// Colours as drawn. A colour's value is the base part's (ColorValue.h); negative values name
// system colours, which ColorToRGB resolves: from the application's palette, or from the classic
// desktop scheme that stored forms were designed against, whichever the control they are drawn
// for follows.

#include "ui/base/ColorValue.h"

#include <array>

namespace ui {

// The values of the system colours, by number.
constexpr int SystemColorCount = 25;
using TSystemColors = std::array<TColor, SystemColorCount>;

// Where system colours come from. A control whose background is a plain colour that its form
// chose follows the classic scheme, against which the form was designed, so that its text never
// takes a palette colour over a fixed background: dark palette text on the white of a stored
// form would be unreadable. A control on a system colour follows the palette throughout.
enum class TColorScheme { Palette, Classic };

constexpr TColorScheme SchemeOn(TColor background) {
    return background >= 0 ? TColorScheme::Classic : TColorScheme::Palette;
}

// The plain $00BBGGRR value of a colour; system colours are resolved from the scheme.
TColor ColorToRGB(TColor color, TColorScheme scheme = TColorScheme::Palette);

// The classic desktop scheme.
const TSystemColors& ClassicColors();
// Layer internals: the backend hands over the palette's system colours when the toolkit starts
// and whenever the application's palette changes. Until then the palette ones are the classic.
void SetPaletteColors(const TSystemColors& colors);

} // namespace ui
