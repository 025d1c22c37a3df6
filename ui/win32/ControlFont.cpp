/*
 * Answers each request from one FontCache, made on the first call.
 */
#include "ui/win32/ControlFont.h"

#include "ui/win32/FontCache.h"

namespace ui::win32 {

HFONT ControlFont(const TFont& font) {
    static FontCache fonts(FontCache::Unlimited);
    return fonts.Get(font);
}

} // namespace ui::win32
