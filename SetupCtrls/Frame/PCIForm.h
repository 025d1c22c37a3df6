#pragma once
// The list of the installed cards, as the host describes them, with a Close button (Esc
// presses it). Built in code, once, when the host lists cards.

#include "SetupCtrls/Frame/FrameTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/Memo.h"
#include "ui/core/Form.h"

namespace setupctrls {

class TPCIForm : public ui::TForm {
public:
    // Builds the window for the settings, owned by AOwner (the main form); Close runs onClose.
    TPCIForm(ui::TComponent* AOwner, const frametexts::TFrameSettings& settings, ui::TNotifyEvent onClose);
    UI_CLASS(TPCIForm, ui::TForm)

    ui::TMemo* PCIMemo = nullptr;
    ui::TButton* CloseButton = nullptr;
};

} // namespace setupctrls
