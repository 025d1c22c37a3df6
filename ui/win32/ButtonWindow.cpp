/*
 * Wraps a native push button and runs one callback for every way of pressing it. A click arrives
 * as the BN_CLICKED notification, Enter on the focused button as a key message, and Enter or
 * Escape from elsewhere through PressRoleButton, which searches the top-level window's descendants
 * for a button with the matching role.
 */
#include "ui/win32/ButtonWindow.h"

#include "ui/win32/WideText.h"

namespace ui::win32 {

ButtonWindow::ButtonWindow(TWindowPeer& peer, HWND parent, std::function<void()> clicked)
    : ControlWindow(peer, parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, true), FClicked(std::move(clicked)) {
}

void ButtonWindow::SetCaption(const std::string& caption) {
    SetWindowTextW(Hwnd(), ToWide(caption).c_str());
}

void ButtonWindow::SetRoles(bool isDefault, bool isCancel) {
    FDefault = isDefault;
    FCancel = isCancel;
    // The style changes only the look; the keys go by the two flags.
    SendMessageW(Hwnd(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool ButtonWindow::PressesFor(WPARAM key) const {
    // IsWindowVisible also fails when a parent is hidden, so a button on a hidden page does not
    // answer.
    return ((key == VK_RETURN && FDefault) || (key == VK_ESCAPE && FCancel)) && IsWindowVisible(Hwnd()) &&
           IsWindowEnabled(Hwnd());
}

void ButtonWindow::Press() {
    FClicked();
}

// As in a dialog, a button that has the focus is pressed by Enter too.
LRESULT ButtonWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_KEYDOWN && wParam == VK_RETURN) {
        Press();
        return 0;
    }
    return ControlWindow::Handle(msg, wParam, lParam);
}

bool ButtonWindow::Notified(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return false;
    Press();
    result = 0;
    return true;
}

namespace {

struct RoleSearch {
    WPARAM Key;
    ButtonWindow* Found = nullptr;
};

BOOL CALLBACK FindRoleButton(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<RoleSearch*>(param);
    auto* button = dynamic_cast<ButtonWindow*>(Window::Of(hwnd));
    if (button && button->PressesFor(search->Key))
        search->Found = button;
    // Returning FALSE ends the enumeration, so the first match wins.
    return !search->Found;
}

} // namespace

bool PressRoleButton(HWND from, WPARAM key) {
    RoleSearch search{key};
    EnumChildWindows(GetAncestor(from, GA_ROOT), FindRoleButton, reinterpret_cast<LPARAM>(&search));
    // Pressed only after the enumeration, so the callback may create or destroy windows without
    // disturbing it.
    if (search.Found)
        search.Found->Press();
    return search.Found != nullptr;
}

} // namespace ui::win32
