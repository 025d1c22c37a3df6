/*
 * Builds the support window in its constructor, taking the layout from BuildMemoWindow and the
 * text from the frame's settings.
 */
#include "SetupCtrls/Frame/TechForm.h"

#include "SetupCtrls/Frame/MemoWindow.h"

namespace setupctrls {

using namespace ui;

TTechForm::TTechForm(TComponent* AOwner, const frametexts::TFrameSettings& settings, TNotifyEvent onClose)
    : TForm(AOwner) {
    SetName("TechForm");
    SetCaption("Technical Support");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDefault);
    // Must come first: it sets TechMemo and CloseButton, which the lines below dereference.
    BuildMemoWindow(*this, "TechMemo", TechMemo, CloseButton, 165, std::move(onClose));
    TechMemo->SetText(frametexts::SupportText(settings));
    CloseButton->SetLeft((ClientWidth() - CloseButton->Width()) / 2);
}

} // namespace setupctrls
