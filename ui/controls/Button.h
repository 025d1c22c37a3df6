#pragma once
// A push button. Its caption may mark an accelerator with '&'. A click, the accelerator,
// Space or Enter while it has the focus fire OnClick; Enter anywhere else in its window
// presses the Default button, and Escape the Cancel button.

#include "ui/controls/ControlsBackend.h"
#include "ui/controls/KindWindow.h"
#include "ui/core/WinControl.h"

#include <memory>

namespace ui {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    UI_CLASS(TButton, TWinControl)

    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value);

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arButton; }

protected:
    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;
    void TextChanged() override;
    std::string DefaultAccessibleName() const override { return SpokenCaption(Caption()); }

private:
    TButtonWindow* Window() const { return FWindow.Of(*this); }
    void ApplyRoles();

    bool FDefault = false;
    bool FCancel = false;
    TKindWindow<TButtonWindow> FWindow;
};

} // namespace ui
