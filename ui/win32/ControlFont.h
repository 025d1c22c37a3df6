#pragma once
// The GDI font that a system control is given with WM_SETFONT for a layer's font. The fonts made
// are kept for the program's life: a form's controls share the few fonts they use.

#include "ui/graphics/GraphicsObjects.h"
#include "ui/win32/WinApi.h"

namespace ui::win32 {

HFONT ControlFont(const TFont& font);

} // namespace ui::win32
