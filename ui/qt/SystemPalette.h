#pragma once
// The system colours of the application's palette: which colour of a Qt palette stands for
// each system colour. Internal to the layer.

#include "ui/graphics/Colors.h"

#include <QPalette>
#include <functional>

class QWidget;

namespace ui::qt {

// The system colours as the palette gives them; those it has no counterpart for (the desktop,
// window captions and borders) keep their classic values.
TSystemColors SystemColorsOf(const QPalette& palette);

// Keeps the layer's palette colours those of the application's palette, from now on, and calls
// changed after each change of the palette, once the colours are new.
void FollowApplicationPalette(std::function<void()> changed);

// Gives a widget that Qt draws for a control the control's background (in the role Qt draws it
// with) and text colour, both resolved from the scheme that the background sets; disabled text is
// the scheme's grey text. The widgets inside take the palette over: on a system colour the
// application's, on a plain one the style's standard light palette, the classic scheme's
// counterpart, so that a button or a list inside a box on a plain colour never pairs the
// application's dark background with the classic black text.
void ApplyColors(QWidget& widget, QPalette::ColorRole backgroundRole, TColor background, TColor text);

} // namespace ui::qt
