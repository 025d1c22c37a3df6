/*
 * Turns colour values into plain RGB by looking up system colours in one of two tables: the
 * constant classic scheme, or a changeable palette that starts as its copy.
 */
#include "ui/graphics/Colors.h"

namespace ui {

namespace {

// The classic desktop scheme; indexes are the system colour numbers.
constexpr TSystemColors Classic = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(0, 84, 227),    RGB(122, 150, 223), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(51, 153, 255),  RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(67, 78, 84),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
TSystemColors& PaletteColors() {
    static TSystemColors colors = Classic;
    return colors;
}

} // namespace

TColor ColorToRGB(TColor color, TColorScheme scheme) {
    if (color >= 0)
        return color;
    // The low byte is the system colour number: 0x80000005 gives 5, white in the classic table,
    // while -1 gives 255, past the 25 entries, and so black.
    const auto index = static_cast<uint32_t>(color) & 0xFFu;
    if (index >= Classic.size())
        return clBlack;
    return scheme == TColorScheme::Classic ? Classic[index] : PaletteColors()[index];
}

const TSystemColors& ClassicColors() {
    return Classic;
}

// Later ColorToRGB calls see the new values; nothing is repainted from here.
void SetPaletteColors(const TSystemColors& colors) {
    PaletteColors() = colors;
}

} // namespace ui
