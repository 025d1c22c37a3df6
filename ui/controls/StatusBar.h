#pragma once
// A bar along the bottom edge of its parent. Without panels it is empty; with SimplePanel
// on it shows SimpleText across its whole width.

#include "ui/core/WinControl.h"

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

protected:
    // The text it shows.
    std::string DefaultAccessibleName() const override { return FSimplePanel ? FSimpleText : std::string(); }
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void UpdateWidget() override;

private:
    void ApplyText();

    bool FSimplePanel = false;
    std::string FSimpleText;
};

} // namespace ui
