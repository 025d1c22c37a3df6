#include "ui/win32/FormKeys.h"

#include "ui/win32/FormWindow.h"
#include "ui/win32/ShortcutKey.h"

#include <cwctype>
#include <string>
#include <vector>

namespace ui::win32 {

namespace {

// The letter that '&' marks in a caption ("E&xit": X), in upper case; 0 for none ("&&" is an
// ampersand).
wchar_t MarkedLetter(const std::wstring& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&')
            continue;
        if (caption[i + 1] != L'&')
            return static_cast<wchar_t>(std::towupper(caption[i + 1]));
        ++i;
    }
    return 0;
}

std::wstring CaptionOf(HWND hwnd) {
    std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    caption.resize(static_cast<size_t>(GetWindowTextW(hwnd, caption.data(), static_cast<int>(caption.size()))));
    return caption;
}

bool IsButtonClass(HWND hwnd) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    return lstrcmpiW(name, L"Button") == 0;
}

BOOL CALLBACK AddReachable(HWND hwnd, LPARAM found) {
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(hwnd);
    return TRUE;
}

// The windows in the form's window that a user can reach: shown and enabled, in the order of the
// windows' tree.
std::vector<HWND> ReachableWindows(HWND root) {
    std::vector<HWND> windows;
    EnumChildWindows(root, AddReachable, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Acts on the button as its marked letter asks: a push button is pressed, a radio button taken and
// chosen, a group box gives the focus to its chosen button.
void Answer(HWND button) {
    switch (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) {
    case BS_GROUPBOX:
        SetFocus(button);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        SetFocus(button);
        SendMessageW(button, BM_CLICK, 0, 0);
        break;
    default:
        SendMessageW(button, BM_CLICK, 0, 0);
        break;
    }
}

bool PressMarkedLetter(HWND root, wchar_t letter) {
    const wchar_t wanted = static_cast<wchar_t>(std::towupper(letter));
    for (HWND hwnd : ReachableWindows(root)) {
        if (IsButtonClass(hwnd) && MarkedLetter(CaptionOf(hwnd)) == wanted) {
            Answer(hwnd);
            return true;
        }
    }
    return false;
}

} // namespace

bool TakeFormKey(const MSG& msg) {
    if (!msg.hwnd)
        return false;
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    auto* form = dynamic_cast<FormWindow*>(Window::Of(root));
    if (!form)
        return false;
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return form->PressShortcut(PressedKey(static_cast<uint16_t>(msg.wParam)));
    case WM_SYSCHAR:
        return PressMarkedLetter(root, static_cast<wchar_t>(msg.wParam));
    default:
        return false;
    }
}

} // namespace ui::win32
