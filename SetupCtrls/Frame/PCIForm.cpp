#include "SetupCtrls/Frame/PCIForm.h"

#include "SetupCtrls/Frame/MemoWindow.h"

namespace setupctrls {

using namespace ui;

// The Close button is centred on the new window's outer width and not again after the fit,
// so it ends 8 pixels left of the centre.
TPCIForm::TPCIForm(TComponent* AOwner, const frametexts::TFrameSettings& settings, TNotifyEvent onClose)
    : TForm(AOwner) {
    SetName("PCIForm");
    SetCaption(frametexts::CardListCaption(settings));
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDefault);
    BuildMemoWindow(*this, "PCIMemo", PCIMemo, CloseButton, (Width() - 73) / 2, std::move(onClose));
    PCIMemo->Font()->SetName("Tahoma");
    PCIMemo->Font()->SetSize(10);
    PCIMemo->Font()->SetStyle({TFontStyle::fsBold});
}

} // namespace setupctrls
