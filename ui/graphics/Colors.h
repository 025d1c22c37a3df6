#pragma once
// Colours are $00BBGGRR: red in the lowest byte. Negative values name system colours, which
// ColorToRGB resolves: from the application's palette, or from the classic desktop scheme that
// stored forms were designed against, whichever the control they are drawn for follows.

#include <array>
#include <cstdint>

namespace ui {

using TColor = int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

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

constexpr uint8_t GetRValue(TColor c) {
    return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GetGValue(TColor c) {
    return static_cast<uint8_t>((c >> 8) & 0xFF);
}
constexpr uint8_t GetBValue(TColor c) {
    return static_cast<uint8_t>((c >> 16) & 0xFF);
}
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

} // namespace ui
