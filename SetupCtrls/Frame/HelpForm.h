#pragma once
// The how-to-use window: a title, the help document and a Start button that hides the
// window and starts the guided walk on the main form's board. Built in code, once; Enter
// (outside the text) and Esc press Start.

#include "SetupCtrls/Frame/FrameTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/RichEdit.h"
#include "ui/core/Form.h"

namespace setupctrls {

class THelpForm : public ui::TForm {
public:
    // Builds the window for the settings, owned by AOwner (the main form).
    THelpForm(ui::TComponent* AOwner, const frametexts::TFrameSettings& settings);
    UI_CLASS(THelpForm, ui::TForm)

    ui::TRichEdit* HelpRich = nullptr;
    ui::TLabel* HelpLabel = nullptr;
    ui::TButton* StartButton = nullptr;

    // Hides the window, then sends WM_STARTTOUR to the first board image among the main
    // form's children, at once.
    void StartButtonClick(ui::TObject* Sender);

private:
    // Bigger on big screens: the client area times the smaller of height / 450 and
    // width / 800, at least 1, halves to even; the controls follow their anchors.
    void EnlargeForScreen();
};

} // namespace setupctrls
