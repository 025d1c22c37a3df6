#include "ui/win32/RichEditWindow.h"

#include "ui/base/Exception.h"
#include "ui/graphics/GraphicsObjects.h"
#include "ui/richtext/RichDocument.h"
#include "ui/win32/WideText.h"

#include <algorithm>
#include <cstdlib>
#include <richedit.h>

namespace ui::win32 {

namespace {

// The library that registers the class, loaded once for the program's life.
const wchar_t* RichEditClass() {
    static const bool loaded = LoadLibraryW(L"msftedit.dll") != nullptr;
    if (!loaded)
        throw EOutOfResources("The rich edit control's library cannot be loaded");
    return MSFTEDIT_CLASS;
}

BYTE PitchAndFamily(TRichFontFamily family) {
    switch (family) {
    case TRichFontFamily::Roman:
        return FF_ROMAN;
    case TRichFontFamily::Swiss:
        return FF_SWISS;
    case TRichFontFamily::Modern:
        return FF_MODERN;
    case TRichFontFamily::Script:
        return FF_SCRIPT;
    case TRichFontFamily::Decor:
        return FF_DECORATIVE;
    case TRichFontFamily::Any:
        break;
    }
    return FF_DONTCARE;
}

// Sizes in twips; the box's font's pixels are at 96 dots per inch, as the layer's are.
CHARFORMAT2W CharFormatOf(const TRichFormat& format, const TFont& font, TColorScheme scheme) {
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR;
    const std::wstring face = ToWide(format.Font ? format.Font->Name : font.Name());
    lstrcpynW(cf.szFaceName, face.c_str(), LF_FACESIZE);
    cf.bPitchAndFamily = format.Font ? PitchAndFamily(format.Font->Family) : FF_DONTCARE;
    cf.yHeight = format.HalfPoints ? *format.HalfPoints * 10 : std::abs(font.Height()) * 15;
    cf.dwEffects = (format.Bold ? CFE_BOLD : 0) | (format.Italic ? CFE_ITALIC : 0) |
                   (format.Underline ? CFE_UNDERLINE : 0);
    cf.crTextColor = static_cast<COLORREF>(ColorToRGB(format.Color.value_or(font.Color()), scheme));
    return cf;
}

// A line break within a paragraph is the control's vertical tab; a paragraph ends in CR.
std::wstring RunText(const std::string& text) {
    std::wstring result = ToWide(text);
    std::replace(result.begin(), result.end(), L'\n', L'\v');
    return result;
}

} // namespace

RichEditWindow::RichEditWindow(TWindowPeer& peer, HWND parent)
    : ControlWindow(peer, parent, RichEditClass(),
                    WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY |
                        ES_NOHIDESEL,
                    true) {
    SendMessageW(Hwnd(), EM_SETUNDOLIMIT, 0, 0);
}

// Each piece goes in where the last ended, in the format set on the empty selection there; the
// caret then goes back to the top, where a reader starts. The box takes no text while read-only.
void RichEditWindow::ShowDocument(const TRichDocument& document, const TFont& font, TColorScheme scheme) {
    HWND hwnd = Hwnd();
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd, EM_SETREADONLY, FALSE, 0);
    SetWindowTextW(hwnd, L"");
    auto put = [hwnd](const TRichFormat& format, const TFont& font, TColorScheme scheme,
                      const std::wstring& text) {
        CHARFORMAT2W cf = CharFormatOf(format, font, scheme);
        SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
        SendMessageW(hwnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    };
    for (const TRichParagraph& paragraph : document.Paragraphs) {
        for (const TRichRun& run : paragraph.Runs)
            put(run.Format, font, scheme, RunText(run.Text));
        put(paragraph.Mark, font, scheme, &paragraph == &document.Paragraphs.back() ? L"" : L"\r");
    }
    SendMessageW(hwnd, EM_SETSEL, 0, 0);
    SendMessageW(hwnd, EM_SETREADONLY, TRUE, 0);
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// The control is made with both bars, which it shows as far as the options let it. Without
// wrapping, the lines are as long as the text makes them.
void RichEditWindow::SetOptions(const TTextBoxOptions& options) {
    SendMessageW(Hwnd(), EM_SHOWSCROLLBAR, SB_VERT, options.VerticalBar);
    SendMessageW(Hwnd(), EM_SHOWSCROLLBAR, SB_HORZ, options.HorizontalBar);
    SendMessageW(Hwnd(), EM_SETTARGETDEVICE, 0, options.WordWrap ? 0 : 1);
}

void RichEditWindow::SetColors(TColor background, TColor text) {
    SendMessageW(Hwnd(), EM_SETBKGNDCOLOR, 0, ColorToRGB(background));
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_COLOR;
    cf.crTextColor = static_cast<COLORREF>(ColorToRGB(text));
    SendMessageW(Hwnd(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf));
}

bool RichEditWindow::UsesKey(WPARAM key) const {
    return key == VK_RETURN;
}

} // namespace ui::win32
