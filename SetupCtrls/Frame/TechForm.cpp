#include "SetupCtrls/Frame/TechForm.h"

namespace setupctrls {

using namespace ui;
using enum TAnchorKind;

void BuildMemoWindow(TCustomForm& form, const char* memoName, TMemo*& memo, TButton*& close, int closeLeft,
                     TNotifyEvent onClose) {
    memo = new TMemo(&form);
    memo->SetName(memoName);
    memo->SetParent(&form);
    memo->SetBounds(8, 8, 305, 89);
    memo->SetReadOnly(true);
    memo->SetScrollBars(TScrollStyle::ssVertical);
    // The memo is what the window is about: it goes by the window's caption.
    memo->SetAccessibleName(form.AccessibleName());

    close = new TButton(&form);
    close->SetName("CloseButton");
    close->SetParent(&form);
    close->SetBounds(closeLeft, 105, 73, 25);
    close->SetCancel(true);
    close->SetCaption("Close");
    close->SetTabOrder(0);
    close->OnClick = std::move(onClose);

    form.FitClientToControls();
    memo->SetAnchors({akLeft, akTop, akRight, akBottom});
    close->SetAnchors({akBottom});
}

TTechForm::TTechForm(TComponent* AOwner, const frametexts::TFrameSettings& settings, TNotifyEvent onClose)
    : TForm(AOwner) {
    SetName("TechForm");
    SetCaption("Technical Support");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDefault);
    BuildMemoWindow(*this, "TechMemo", TechMemo, CloseButton, 165, std::move(onClose));
    TechMemo->SetText(frametexts::SupportText(settings));
    CloseButton->SetLeft((ClientWidth() - CloseButton->Width()) / 2);
}

} // namespace setupctrls
