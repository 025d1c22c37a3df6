/*
 * Measures text with DrawText in a memory DC that keeps the font selected for the object's life;
 * the static form does the same in a caller's DC.
 */
#include "ui/win32/TextMeasure.h"

#include "ui/win32/WideText.h"

namespace ui::win32 {

TextMeasure::TextMeasure(HFONT font) : FFont(font), FDc(Rect(0, 0, 1, 1)) {
    SelectObject(FDc.Dc(), FFont);
}

TextMeasure::~TextMeasure() {
    // GDI does not delete a font that is selected into a DC, so a stock font takes its place
    // first.
    SelectObject(FDc.Dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(FFont);
}

TPoint TextMeasure::Extent(const std::string& text, int wrapWidth) const {
    return ExtentIn(FDc.Dc(), text, wrapWidth);
}

TPoint TextMeasure::ExtentIn(HDC dc, const std::string& text, int wrapWidth) {
    // No text is still a line high, as a label with no caption is.
    if (text.empty()) {
        TEXTMETRICW metrics = {};
        GetTextMetricsW(dc, &metrics);
        return {0, static_cast<int>(metrics.tmHeight)};
    }
    const std::wstring wide = ToWide(text);
    // A wrapWidth of 0 or less measures one line; otherwise DT_CALCRECT keeps to the width and
    // extends the bottom line by line.
    RECT extent = {0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
    const UINT flags = DT_CALCRECT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &extent, flags);
    return {static_cast<int>(extent.right - extent.left), static_cast<int>(extent.bottom - extent.top)};
}

} // namespace ui::win32
