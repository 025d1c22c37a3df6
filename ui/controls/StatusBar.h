#pragma once
// A bar along the bottom edge of its parent. It shows its panels side by side, or with
// SimplePanel on SimpleText across its whole width; without either it is empty.

#include "ui/controls/KindWindow.h"
#include "ui/controls/StatusPanel.h"
#include "ui/core/WinControl.h"

#include <memory>
#include <vector>

namespace ui {

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    UI_CLASS(TStatusBar, TWinControl)

    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool value);
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& value);

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arStatusBar; }

    // A new panel after the others; the bar owns it.
    TStatusPanel* AddPanel();
    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    TStatusPanel* Panels(int index) const;
    // Layer internals: shows the panels as they are now.
    void ApplyPanels();

protected:
    // The text it shows.
    std::string DefaultAccessibleName() const override { return FSimplePanel ? FSimpleText : std::string(); }
    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;

private:
    void ApplyText();
    TStatusBarWindow* Window() const { return FWindow.Of(*this); }

    bool FSimplePanel = false;
    std::string FSimpleText;
    std::vector<std::unique_ptr<TStatusPanel>> FPanels;
    TKindWindow<TStatusBarWindow> FWindow;
};

} // namespace ui
