/*
 * Shows and edits plain text in a multi-line EDIT control, converting line ends on the way in and
 * out. The user's edits arrive in Notified and go to the callback as LF text; FShowing keeps
 * changes made by ShowText from being reported there. SetOptions remakes the window when bars or
 * wrapping change, and carries the text over.
 */
#include "ui/win32/MemoWindow.h"

#include "ui/win32/WideText.h"

namespace ui::win32 {

namespace {

constexpr DWORD BaseStyle = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL;
// The styles that SetOptions compares; a difference in other bits does not remake the window.
constexpr DWORD OptionStyles = WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL;

DWORD StyleOf(const TTextBoxOptions& options) {
    return (options.VerticalBar ? WS_VSCROLL : 0) | (options.HorizontalBar ? WS_HSCROLL : 0) |
           (options.WordWrap ? 0 : ES_AUTOHSCROLL);
}

// Expects LF alone: "a\nb" becomes "a\r\nb", but a CR already present would be doubled.
std::string WithCrLf(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

std::string WithoutCr(std::string text) {
    std::erase(text, '\r');
    return text;
}

} // namespace

// The default options, wrapped and without bars.
MemoWindow::MemoWindow(TWindowPeer& peer, HWND parent, std::function<void(const std::string& text)> edited)
    : ControlWindow(peer, parent, L"EDIT", BaseStyle, true), FEdited(std::move(edited)) {}

void MemoWindow::ShowText(const std::string& text) {
    // Setting equal text again would lose the caret and the selection, for instance when an edit
    // is echoed back.
    if (PlainText() == text)
        return;
    FShowing = true;
    SetWindowTextW(Hwnd(), ToWide(WithCrLf(text)).c_str());
    FShowing = false;
}

std::string MemoWindow::PlainText() const {
    return WithoutCr(Text());
}

void MemoWindow::SetOptions(const TTextBoxOptions& options, bool readOnly) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_STYLE));
    if ((style & OptionStyles) != StyleOf(options)) {
        // The text is read while the old window still exists.
        const std::string text = PlainText();
        Remake(BaseStyle | StyleOf(options));
        ShowText(text);
    }
    // Sent even after a remake, since BaseStyle makes an editable box.
    SendMessageW(Hwnd(), EM_SETREADONLY, readOnly, 0);
}

int MemoWindow::ScrollPosition() const {
    return static_cast<int>(SendMessageW(Hwnd(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

void MemoWindow::SetScrollPosition(int position) {
    SendMessageW(Hwnd(), EM_LINESCROLL, 0, position - ScrollPosition());
}

bool MemoWindow::Notified(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wParam) != EN_CHANGE || FShowing)
        return false;
    FEdited(PlainText());
    result = 0;
    return true;
}

// Enter breaks the line in a box the user can edit.
bool MemoWindow::UsesKey(WPARAM key) const {
    return key == VK_RETURN && !(GetWindowLongPtrW(Hwnd(), GWL_STYLE) & ES_READONLY);
}

} // namespace ui::win32
