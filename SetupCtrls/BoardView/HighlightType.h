#pragma once
// The kinds of highlight circle and how each looks; shared by the highlight, its popup and its
// menu entries.

#include "ui/graphics/Colors.h"

namespace setupctrls {

// Chooses the colour, the blend strengths and the menu group.
enum class THighlightType { htOptions, htSettings, htCalibration };

// The ring colour and how strongly the circle is shaded when unlit, when lit with its popup
// active, and when lit.
struct THighlightLook {
    ui::TColor Ring;
    float Normal, Active, Hover;
};

// The look of a type, or nullptr for a value outside the enumeration.
const THighlightLook* LookOf(THighlightType type);

} // namespace setupctrls
