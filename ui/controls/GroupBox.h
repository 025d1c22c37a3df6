#pragma once
// A frame with a caption (which may mark an accelerator with '&') around child controls,
// windowed ones and graphic ones alike.

#include "ui/core/WinControl.h"

class QGroupBox;

namespace ui {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    UI_CLASS(TGroupBox, TWinControl)

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void UpdateWidget() override;
    void TextChanged() override;
    QGroupBox* GroupWidget() const;
};

} // namespace ui
