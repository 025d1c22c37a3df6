#include "ui/win32/ControlFont.h"

#include "ui/win32/WideText.h"

#include <map>
#include <tuple>

namespace ui::win32 {

HFONT ControlFont(const TFont& font) {
    using Key = std::tuple<std::string, int, unsigned, int>;
    static std::map<Key, HFONT> made;
    const TFontStyles style = font.Style();
    const Key key{font.Name(), font.Height(),
                  style.Contains(TFontStyle::fsBold) * 1u + style.Contains(TFontStyle::fsItalic) * 2u +
                      style.Contains(TFontStyle::fsUnderline) * 4u +
                      style.Contains(TFontStyle::fsStrikeOut) * 8u,
                  font.Charset()};
    if (auto it = made.find(key); it != made.end())
        return it->second;
    LOGFONTW log = {};
    log.lfHeight = font.Height();
    log.lfWeight = style.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = style.Contains(TFontStyle::fsItalic);
    log.lfUnderline = style.Contains(TFontStyle::fsUnderline);
    log.lfStrikeOut = style.Contains(TFontStyle::fsStrikeOut);
    log.lfCharSet = static_cast<BYTE>(font.Charset());
    lstrcpynW(log.lfFaceName, ToWide(font.Name()).c_str(), LF_FACESIZE);
    HFONT handle = CreateFontIndirectW(&log);
    made.emplace(key, handle);
    return handle;
}

} // namespace ui::win32
