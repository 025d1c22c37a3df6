#pragma once
// The size of text in one font, as a label measures its caption again and again: a font and a
// memory DC of its own, so that measuring asks GDI for nothing else. Internal to the backend.

#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/GraphicsObjects.h"
#include "ui/win32/DibSection.h"

#include <windows.h>

namespace ui::win32 {

class TextMeasure : public TTextMeasure {
public:
    // The measure takes the font, and deletes it.
    explicit TextMeasure(HFONT font);
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;
    ~TextMeasure() override;

    TPoint Extent(const std::string& text, int wrapWidth) const override;

    // The extent in a DC that the font is selected into; '&' marks an accelerator.
    static TPoint ExtentIn(HDC dc, const std::string& text, int wrapWidth);

private:
    HFONT FFont;
    DibSection FDc;
};

} // namespace ui::win32
