#pragma once
// The top-level window of a form: its frame, caption and menu bar are the system's, and its client
// area is the form's client window, which the form paints as a surface. The system places it by its
// outer frame, as the form does, so a window stands where it was put; it tells the form when the user
// moved, resized, maximised or restored it. A released window is made anew, as it was, when next
// needed.

#include "ui/core/NativeWindow.h"
#include "ui/win32/MenuBar.h"
#include "ui/win32/Surface.h"

#include <memory>
#include <string>

namespace ui::win32 {

class FormWindow : public Surface, public TFormWindow {
public:
    explicit FormWindow(TWindowPeer& peer);
    ~FormWindow() override;

    HWND ClientHwnd() override;
    void SetVisible(bool visible) override;

    void SetCaption(const std::string& caption) override;
    void SetStyle(TFormBorderStyle style, bool stayOnTop) override;
    void SetMenu(TMenu* menu) override;
    void MenuChanged(TMenuChange change, TMenuItem* item) override;
    int MenuBarHeight() const override;
    TMargins FrameMargins() override;
    TRect OuterBounds() override;
    void SetOuterBounds(const TRect& outer, bool byManager) override;
    TFrameChange FrameChange() override;
    void SetMinimumOuterSize(TPoint size) override;
    TPoint ClientSize() const override;
    TWindowState State() const override;
    void Show(TWindowState state) override;
    void Activate() override;
    bool IsActive() const override;
    void ReleaseWindow() override;

    // The keys of one of the menu's shortcuts, pressed in the window: the entry is clicked.
    bool PressShortcut(const ShortcutKey& key) { return FMenu.PressShortcut(key); }

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // Makes the window where it was released; the window keeps what it was given.
    void EnsureWindow();
    void ApplyStyle();
    void ApplyMenu();
    // Whether the window in it that had the focus got it back.
    bool Activated(WPARAM wParam);
    void PositionChanged(const WINDOWPOS& pos);
    DWORD Style() const;
    DWORD ExStyle() const;

    std::wstring FCaption;
    TFormBorderStyle FBorder = TFormBorderStyle::bsSizeable;
    bool FOnTop = false;
    MenuBar FMenu;
    TRect FPlaced; // the outer bounds the window was last given or told
    bool FHasPlace = false;
    bool FPlacing = false; // the program is placing the window
    TPoint FMinimumOuter;
    HWND FFocus = nullptr; // the window in it that has the focus when it is activated
};

} // namespace ui::win32
