/*
 * Lays out a memo over a Close button on a form the caller supplies. Both controls are owned by
 * that form, and the caller's two pointers are set to them, so it can style them afterwards.
 */
#include "SetupCtrls/Frame/MemoWindow.h"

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

    close = new TButton(&form);
    close->SetName("CloseButton");
    close->SetParent(&form);
    close->SetBounds(closeLeft, 105, 73, 25);
    close->SetCancel(true);
    close->SetCaption("Close");
    close->SetTabOrder(0);
    close->OnClick = std::move(onClose);

    form.FitClientToControls();
    // Anchored only after the fit, so that fitting the window does not resize the memo.
    memo->SetAnchors({akLeft, akTop, akRight, akBottom});
    close->SetAnchors({akBottom});
}

} // namespace setupctrls
