#include "ui/win32/FontCache.h"

#include "ui/base/Exception.h"
#include "ui/win32/WideText.h"

#include <cmath>

namespace ui::win32 {

namespace {

constexpr unsigned Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8;

unsigned StyleBits(const TFontStyles& style) {
    return (style.Contains(TFontStyle::fsBold) ? Bold : 0) |
           (style.Contains(TFontStyle::fsItalic) ? Italic : 0) |
           (style.Contains(TFontStyle::fsUnderline) ? Underline : 0) |
           (style.Contains(TFontStyle::fsStrikeOut) ? StrikeOut : 0);
}

} // namespace

FontCache::~FontCache() {
    Clear();
}

FontCache::Key FontCache::KeyOf(const TFont& font, double ratio) {
    // The sign says what the height measures (character or cell), so it is kept; 0 would be
    // the mapper's default size, and a font is never drawn smaller than a pixel.
    const int height = static_cast<int>(std::lround(font.Height() * ratio));
    const int device = height != 0 ? height : (font.Height() < 0 ? -1 : 1);
    return {font.Name(), device, StyleBits(font.Style()), font.Charset()};
}

HFONT FontCache::Make(const Key& key) {
    const auto& [name, height, style, charset] = key;
    LOGFONTW logFont = {};
    logFont.lfHeight = height;
    logFont.lfWeight = (style & Bold) ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = (style & Italic) ? TRUE : FALSE;
    logFont.lfUnderline = (style & Underline) ? TRUE : FALSE;
    logFont.lfStrikeOut = (style & StrikeOut) ? TRUE : FALSE;
    logFont.lfCharSet = static_cast<BYTE>(charset);
    logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // The face name holds 31 characters and its end; a longer name is cut, and the mapper picks
    // the nearest face, as for any name it does not know.
    const std::wstring face = ToWide(name).substr(0, LF_FACESIZE - 1);
    face.copy(logFont.lfFaceName, face.size());
    const HFONT font = CreateFontIndirectW(&logFont);
    if (font == nullptr)
        throw EOutOfResources("Cannot create the font \"" + name + "\"");
    return font;
}

HFONT FontCache::Create(const TFont& font, double ratio) {
    return Make(KeyOf(font, ratio));
}

HFONT FontCache::Get(const TFont& font, double ratio) {
    const Key key = KeyOf(font, ratio);
    if (const auto found = FFonts.find(key); found != FFonts.end())
        return found->second;
    if (FCapacity != Unlimited && FFonts.size() >= FCapacity)
        Clear();
    const HFONT made = Make(key);
    FFonts.emplace(key, made);
    return made;
}

void FontCache::Clear() {
    for (const auto& [key, font] : FFonts)
        DeleteObject(font);
    FFonts.clear();
}

} // namespace ui::win32
