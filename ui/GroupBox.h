#pragma once
// A frame with a caption (which may mark an accelerator with '&') around child controls,
// windowed ones and graphic ones alike.

#include "ui/WinControl.h"

class QGroupBox;

namespace ui {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    std::string ClassName() const override { return "TGroupBox"; }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void UpdateWidget() override;
    void TextChanged() override;
    QGroupBox* GroupWidget() const;
};

} // namespace ui
