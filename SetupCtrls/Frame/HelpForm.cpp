/*
 * Builds the instructions window in code and hands over to the board's guided walk when Start is
 * pressed. The constructor places the controls at fixed sizes, fits the client area to them,
 * anchors them and only then enlarges the window for the screen. The Start button hides the window
 * and sends one message to the board, which is looked up at that moment and not stored.
 */
#include "SetupCtrls/Frame/HelpForm.h"

#include "SetupCtrls/BoardView/BoardImage.h"
#include "ui/core/Application.h"
#include "ui/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace setupctrls {

using namespace ui;
using enum TAnchorKind;

THelpForm::THelpForm(TComponent* AOwner, const frametexts::TFrameSettings& settings) : TForm(AOwner) {
    SetName("HelpForm");
    SetCaption("Instructions for Settings utility");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);

    HelpLabel = new TLabel(this);
    HelpLabel->SetName("HelpLabel");
    HelpLabel->SetParent(this);
    HelpLabel->SetAlign(TAlign::alTop);
    HelpLabel->SetAlignment(TAlignment::taCenter);
    HelpLabel->SetCaption("How to use this program");
    HelpLabel->Font()->SetName("Verdana");
    HelpLabel->Font()->SetSize(12);
    HelpLabel->Font()->SetStyle({TFontStyle::fsBold});

    HelpRich = new TRichEdit(this);
    HelpRich->SetName("HelpRich");
    HelpRich->SetParent(this);
    HelpRich->SetBounds(0, 24, 305, 73);
    HelpRich->SetReadOnly(true);
    HelpRich->SetScrollBars(TScrollStyle::ssVertical);
    HelpRich->SetColor(0xDDDDDD);
    HelpRich->LoadRichText(frametexts::HelpDocument(settings));
    // The header names the text below it.
    HelpLabel->SetFocusControl(HelpRich);

    StartButton = new TButton(this);
    StartButton->SetName("StartButton");
    StartButton->SetParent(this);
    StartButton->SetDefault(true);
    StartButton->SetCancel(true);
    StartButton->SetBounds(StartButton->Left(), 105, 173, 25);
    StartButton->SetCaption("Start");
    // Puts the button ahead of the text in the tab order, although it was made after it.
    StartButton->SetTabOrder(0);
    StartButton->OnClick = [this](TObject* sender) {
        StartButtonClick(sender);
    };

    SetClientWidth(HelpRich->Width());
    FitClientToControls();
    SetClientHeight(ClientHeight() + 8);
    // The anchors come after the fitting, which would otherwise stretch the text, and before
    // EnlargeForScreen, whose growth they pass on to the controls.
    HelpRich->SetAnchors({akLeft, akTop, akRight, akBottom});
    StartButton->SetLeft((ClientWidth() - StartButton->Width()) / 2);
    StartButton->SetAnchors({akBottom});
    EnlargeForScreen();
}

void THelpForm::EnlargeForScreen() {
    // On a 1024 × 768 screen the ratios are 1.71 by height and 1.28 by width; the smaller wins,
    // and a client width of 305 becomes 390. The outer max keeps small screens from shrinking the
    // window.
    const double factor = std::max(1.0, std::min(Screen->Height() / 450.0, Screen->Width() / 800.0));
    // The default rounding of nearbyint takes halves to the even neighbour.
    const int width = static_cast<int>(std::nearbyint(ClientWidth() * factor));
    const int height = static_cast<int>(std::nearbyint(ClientHeight() * factor));
    SetClientWidth(width);
    SetClientHeight(height);
}

void THelpForm::StartButtonClick(TObject*) {
    Hide();
    TCustomForm* mainForm = Application->MainForm();
    if (!mainForm)
        return;
    // Looks only at the main form's direct children, so a board inside another container is not
    // found; without a board the window just hides.
    for (int i = 0; i < mainForm->ControlCount(); ++i) {
        if (auto* board = dynamic_cast<TBoardImage*>(mainForm->Controls(i))) {
            board->Perform(WM_STARTTOUR, 0, 0);
            return;
        }
    }
}

} // namespace setupctrls
