#include "ui/win32/GroupBoxWindow.h"

#include "ui/core/CoreBackend.h"
#include "ui/win32/ControlFont.h"
#include "ui/win32/WideText.h"

#include <algorithm>
#include <uxtheme.h>

namespace ui::win32 {

namespace {

// Stored forms place the children of a group box for the classic frame, and a themed box and its
// buttons would draw their texts in the theme's colour, whatever WM_CTLCOLOR* sets: the box and
// its buttons are drawn classic.
void DrawClassic(HWND hwnd) {
    SetWindowTheme(hwnd, L"", L"");
}

// How far an arrow key moves among radio buttons: 1 on, -1 back, 0 for another key.
int ArrowStep(WPARAM key) {
    switch (key) {
    case VK_DOWN:
    case VK_RIGHT:
        return 1;
    case VK_UP:
    case VK_LEFT:
        return -1;
    default:
        return 0;
    }
}

// A radio button hands the arrow keys to its box too, which moves among the buttons with them.
class RadioButton : public PartWindow {
public:
    using PartWindow::PartWindow;

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_KEYDOWN && ArrowStep(wParam) != 0)
            return SendMessageW(GetParent(Hwnd()), msg, wParam, lParam);
        return PartWindow::Handle(msg, wParam, lParam);
    }
};

} // namespace

GroupBoxWindow::GroupBoxWindow(TWindowPeer& peer, HWND parent, std::function<void(int index)> buttonClicked)
    : ControlWindow(peer, parent, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, false),
      FButtonClicked(std::move(buttonClicked)) {
    DrawClassic(Hwnd());
}

GroupBoxWindow::~GroupBoxWindow() {
    Destroy();
    if (FBackground)
        DeleteObject(FBackground);
}

void GroupBoxWindow::SetEnabled(bool enabled) {
    ControlWindow::SetEnabled(enabled);
    for (const auto& button : FButtons)
        EnableWindow(button->Hwnd(), enabled);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void GroupBoxWindow::SetCaption(const std::string& caption) {
    SetWindowTextW(Hwnd(), ToWide(caption).c_str());
}

void GroupBoxWindow::SetColors(TColor background, TColor text) {
    if (FBackground)
        DeleteObject(FBackground);
    FBackground = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(background)));
    FText = static_cast<COLORREF>(ColorToRGB(text));
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

// The buttons before go once the work at hand is done: their own click may be what is being
// handled. Hidden at once, they take no more clicks.
void GroupBoxWindow::SetButtons(const std::vector<std::string>& captions) {
    auto old = std::make_shared<std::vector<std::unique_ptr<PartWindow>>>(std::move(FButtons));
    for (const auto& button : *old)
        ShowWindow(button->Hwnd(), SW_HIDE);
    if (!old->empty())
        CoreBackend().Post([old] { old->clear(); });
    FButtons.clear();
    FChecked = -1;
    const auto font = static_cast<WPARAM>(SendMessageW(Hwnd(), WM_GETFONT, 0, 0));
    for (const std::string& caption : captions) {
        HWND hwnd = CreateWindowExW(0, L"BUTTON", ToWide(caption).c_str(),
                                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON |
                                        (IsWindowEnabled(Hwnd()) ? 0 : WS_DISABLED),
                                    0, 0, 0, 0, Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(hwnd, WM_SETFONT, font, FALSE);
        DrawClassic(hwnd);
        FButtons.push_back(std::make_unique<RadioButton>(hwnd, *this));
    }
}

HWND GroupBoxWindow::Button(int index) const {
    return FButtons.at(static_cast<size_t>(index))->Hwnd();
}

void GroupBoxWindow::PlaceButton(int index, const TRect& bounds) {
    SetWindowPos(Button(index), nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void GroupBoxWindow::CheckButton(int index) {
    FChecked = index;
    for (int i = 0; i < static_cast<int>(FButtons.size()); ++i)
        SendMessageW(Button(i), BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

HWND GroupBoxWindow::FocusButton() const {
    if (FButtons.empty())
        return nullptr;
    const bool checked = FChecked >= 0 && FChecked < static_cast<int>(FButtons.size());
    return Button(checked ? FChecked : 0);
}

void GroupBoxWindow::ApplyFont(const TFont& font) {
    ControlWindow::ApplyFont(font);
    for (const auto& button : FButtons)
        SendMessageW(button->Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(font)), TRUE);
}

LRESULT GroupBoxWindow::Colors(HDC dc, HWND control) {
    if (!FBackground)
        return 0;
    SetTextColor(dc, IsWindowEnabled(control) ? FText : GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(FBackground);
}

LRESULT GroupBoxWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        if (FBackground) {
            RECT client;
            GetClientRect(Hwnd(), &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, FBackground);
            return 1;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (LRESULT brush = Colors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return brush;
        break;
    case WM_COMMAND: {
        if (HIWORD(wParam) != BN_CLICKED || FPassingFocus)
            break;
        const auto sender = reinterpret_cast<HWND>(lParam);
        const auto it = std::find_if(FButtons.begin(), FButtons.end(),
                                     [sender](const auto& button) { return button->Hwnd() == sender; });
        if (it != FButtons.end())
            FButtonClicked(static_cast<int>(it - FButtons.begin()));
        return 0;
    }
    case WM_KEYDOWN:
        if (ArrowStep(wParam) != 0 && MoveAmongButtons(ArrowStep(wParam)))
            return 0;
        break;
    case WM_SETFOCUS: {
        const LRESULT result = ControlWindow::Handle(msg, wParam, lParam);
        if (HWND button = FocusButton()) {
            FPassingFocus = true;
            ::SetFocus(button);
            FPassingFocus = false;
        }
        return result;
    }
    default:
        break;
    }
    return ControlWindow::Handle(msg, wParam, lParam);
}

// An arrow key on a radio button focuses the next one, round the box, and clicks it, as the user's
// choice.
bool GroupBoxWindow::MoveAmongButtons(int step) {
    const auto count = static_cast<int>(FButtons.size());
    const HWND focus = GetFocus();
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (Button(i) == focus)
            at = i;
    if (at < 0)
        return false;
    const HWND next = Button(((at + step) % count + count) % count);
    FPassingFocus = true;
    ::SetFocus(next);
    FPassingFocus = false;
    SendMessageW(next, BM_CLICK, 0, 0);
    return true;
}

// The box's own caption.
bool GroupBoxWindow::Notified(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (msg != WM_CTLCOLORSTATIC && msg != WM_CTLCOLORBTN)
        return false;
    result = Colors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    return true;
}

} // namespace ui::win32
