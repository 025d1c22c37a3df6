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

// What the support window and the card list share: a read-only memo at (8, 8), 305 × 89,
// and below it a Close button 73 × 25 at (closeLeft, 105) that Esc presses; the window is
// then fitted to them, the memo anchored to every edge and the button to the bottom.
void BuildMemoWindow(ui::TCustomForm& form, const char* memoName, ui::TMemo*& memo, ui::TButton*& close,
                     int closeLeft, ui::TNotifyEvent onClose);

} // namespace setupctrls
