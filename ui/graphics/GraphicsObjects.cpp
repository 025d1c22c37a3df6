/*
 * Copies pens, brushes and fonts as a whole and converts font heights to points and back. Each
 * Assign writes the fields directly rather than through the setters, so OnChange fires once, after
 * the last field, or not at all when nothing differs.
 */
#include "ui/graphics/GraphicsObjects.h"

#include <cmath>

namespace ui {

void TPen::Assign(const TPen& other) {
    if (FColor == other.FColor && FStyle == other.FStyle && FWidth == other.FWidth)
        return;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FWidth = other.FWidth;
    Changed();
}

void TBrush::Assign(const TBrush& other) {
    if (FColor == other.FColor && FStyle == other.FStyle)
        return;
    FColor = other.FColor;
    FStyle = other.FStyle;
    Changed();
}

// Height -11 gives 8.25, so 8 points; a positive cell height gives a negative size.
int TFont::Size() const {
    return static_cast<int>(std::lround(-FHeight * 72.0 / 96.0));
}

// 8 points give 10.67, stored as -11, which Size reads back as 8.
void TFont::SetSize(int points) {
    SetHeight(-static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

// OnChange takes no part, and Assign leaves the target's handler in place.
bool TFont::operator==(const TFont& other) const {
    return FName == other.FName && FHeight == other.FHeight && FColor == other.FColor &&
           FStyle == other.FStyle && FCharset == other.FCharset;
}

void TFont::Assign(const TFont& other) {
    if (*this == other)
        return;
    FName = other.FName;
    FHeight = other.FHeight;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FCharset = other.FCharset;
    Changed();
}

} // namespace ui
