#pragma once
// The GDI fonts of the layer's fonts, made once and kept: a label measures and draws its caption
// in the same font again and again, and making a GDI font asks the font mapper each time.
// Internal to the backend.

#include "ui/graphics/GraphicsObjects.h"

#include <map>
#include <string>
#include <tuple>

#include <windows.h>

namespace ui::win32 {

class FontCache {
public:
    // Past capacity fonts, the cache starts afresh; a cache whose fonts are handed on to windows
    // that keep them (WM_SETFONT) must never do that, and has no limit.
    static constexpr size_t Unlimited = 0;
    explicit FontCache(size_t capacity = 64) : FCapacity(capacity) {}
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font scaled by ratio (device pixels to a logical pixel); the cache owns it. Throws
    // EOutOfResources when the system makes no font.
    HFONT Get(const TFont& font, double ratio = 1);
    // A font of its own for a caller that keeps it, and deletes it.
    static HFONT Create(const TFont& font, double ratio = 1);

private:
    // Name, height in device pixels, style, charset.
    using Key = std::tuple<std::string, int, unsigned, int>;
    static Key KeyOf(const TFont& font, double ratio);
    static HFONT Make(const Key& key);
    void Clear();

    // Few fonts are in use at a time; past this many, a cache starts afresh rather than growing
    // with every size a zooming page asks for.
    size_t FCapacity;
    std::map<Key, HFONT> FFonts;
};

} // namespace ui::win32
