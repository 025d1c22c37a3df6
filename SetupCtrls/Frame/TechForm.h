#pragma once
// The technical-support window: how to reach the maker, and a Close button (Esc presses it).
// Built in code, once.

#include "SetupCtrls/Frame/FrameTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/Memo.h"
#include "ui/core/Form.h"

namespace setupctrls {

class TTechForm : public ui::TForm {
public:
    // Builds the window for the settings, owned by AOwner (the main form); Close runs onClose.
    TTechForm(ui::TComponent* AOwner, const frametexts::TFrameSettings& settings, ui::TNotifyEvent onClose);
    UI_CLASS(TTechForm, ui::TForm)

    ui::TMemo* TechMemo = nullptr;
    ui::TButton* CloseButton = nullptr;
};

} // namespace setupctrls
