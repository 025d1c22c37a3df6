#pragma once
// A frame with a caption (which may mark an accelerator with '&') around child controls,
// windowed ones and graphic ones alike. It fills its area with its colour, so that the
// window beneath it is not painted again wherever the box or a child of it repaints.

#include "ui/controls/ControlsBackend.h"
#include "ui/controls/KindWindow.h"
#include "ui/core/WinControl.h"

#include <memory>

namespace ui {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    UI_CLASS(TGroupBox, TWinControl)

    // Named by its caption; the controls in it without a name of their own take it.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arGrouping; }

protected:
    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;
    void TextChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    std::string DefaultAccessibleName() const override { return SpokenCaption(Caption()); }
    TGroupBoxWindow* Window() const { return FWindow.Of(*this); }
    // The user clicked the radio button at index (a radio group's).
    virtual void ButtonClicked(int) {}

private:
    void ApplyColor();
    TKindWindow<TGroupBoxWindow> FWindow;
};

} // namespace ui
