#pragma once
// The native window of a form on Qt: a FormWindow with the menu bar and the client surface in
// it, which speak for the form to assistive technology as its frame and its client area.

#include "ui/core/NativeWindow.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/NativeWidget.h"

#include <memory>

namespace ui {
class TAccessiblePeer;
}

namespace ui::qt {

class MenuBarMirror;

class NativeForm : public TFormWindow, public NativeWidget {
public:
    NativeForm(TWindowPeer& peer, TAccessiblePeer& accessible);
    ~NativeForm() override;

    TNativeWindow& Client() override { return *FClient; }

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

private:
    FormWindow* Window() const { return static_cast<FormWindow*>(Widget()); }

    std::unique_ptr<NativeWidget> FClient;
    std::unique_ptr<MenuBarMirror> FMenuBar; // made with the first menu
};

} // namespace ui::qt
