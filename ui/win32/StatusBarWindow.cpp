/*
 * Drives the system's status bar through messages: the panel list becomes the bar's parts with
 * their texts, and an optional single text switches the bar into and out of simple mode.
 */
#include "ui/win32/StatusBarWindow.h"

#include "ui/win32/WideText.h"

#include <commctrl.h>

namespace ui::win32 {

namespace {

WPARAM BevelFlags(TStatusPanelBevel bevel) {
    switch (bevel) {
    case TStatusPanelBevel::pbNone:
        return SBT_NOBORDERS;
    case TStatusPanelBevel::pbRaised:
        return SBT_POPOUT;
    case TStatusPanelBevel::pbLowered:
        // Flag 0 is the bar's default drawing, a sunken border.
        break;
    }
    return 0;
}

} // namespace

StatusBarWindow::StatusBarWindow(TWindowPeer& peer, HWND parent)
    : ControlWindow(peer, parent, STATUSCLASSNAMEW, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, false) {
}

// A bar without panels is one empty part.
void StatusBarWindow::SetPanels(const std::vector<TStatusPanelLook>& panels) {
    // SB_SETPARTS takes right edges, not widths: widths 100, 50 and 80 add up to 100, 150 and 230,
    // and the last is then replaced by -1, which means the bar's right end.
    std::vector<int> edges;
    int right = 0;
    for (const TStatusPanelLook& panel : panels)
        edges.push_back(right += panel.Width);
    if (edges.empty())
        edges.push_back(0);
    edges.back() = -1;
    SendMessageW(Hwnd(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    // The part's index shares wParam with the bevel flag, which lies above the index's low byte.
    for (size_t i = 0; i < panels.size(); ++i)
        SendMessageW(Hwnd(), SB_SETTEXTW, i | BevelFlags(panels[i].Bevel),
                     reinterpret_cast<LPARAM>(ToWide(panels[i].Text).c_str()));
}

void StatusBarWindow::SetSimpleText(const std::optional<std::string>& text) {
    // Without a text this leaves simple mode and the parts show again; an empty text still turns
    // it on.
    SendMessageW(Hwnd(), SB_SIMPLE, text.has_value(), 0);
    if (text)
        SendMessageW(Hwnd(), SB_SETTEXTW, SB_SIMPLEID | SBT_NOBORDERS,
                     reinterpret_cast<LPARAM>(ToWide(*text).c_str()));
}

} // namespace ui::win32
