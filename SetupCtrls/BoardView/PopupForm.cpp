#include "SetupCtrls/BoardView/PopupForm.h"

#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "ui/core/Screen.h"

namespace setupctrls {

using namespace ui;

namespace {

constexpr int ButtonWidth = 58, ButtonHeight = 25;
constexpr int StatusHeight = 19;
// The buttons' top edge lies this far above the client area's bottom edge.
constexpr int ButtonsAboveBottom = 44;
constexpr int Margin = 6;

// 0 when the window fits, else how far to move it back so that it ends at the edge or
// starts at 0.
int Shift(int start, int size, int screen) {
    if (start < 0)
        return -start;
    if (start + size > screen)
        return screen - size - start;
    return 0;
}

} // namespace

TPopupForm::TPopupForm(TBoardHighlight* AOwner) : TForm(AOwner) {
    SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDesigned);
}

ui::TButton* TPopupForm::MakeButton(const char* name, const char* caption, int left, int top,
                                    TAnchors anchors, TNotifyEvent onClick) {
    auto* button = new TButton(this);
    button->SetName(name);
    button->SetParent(this);
    button->SetBounds(left, top, ButtonWidth, ButtonHeight);
    button->SetCaption(caption);
    button->SetAnchors(anchors);
    button->OnClick = std::move(onClick);
    return button;
}

void TPopupForm::BuildControls(int memoHeight, const TStrings* lines) {
    using enum TAnchorKind;
    const int width = ClientWidth(), height = ClientHeight();
    const int buttonTop = height - ButtonsAboveBottom;

    PopupStatus = new TStatusBar(this);
    PopupStatus->SetName("PopupStatus");
    PopupStatus->SetAlign(TAlign::alNone);
    PopupStatus->SetParent(this);
    PopupStatus->SetBounds(0, height - StatusHeight, width, StatusHeight);
    PopupStatus->SetAnchors({akLeft, akRight, akBottom});

    // The buttons reach the highlight through a guard: closing a popup may end its highlight.
    auto handler = [self = TRef<TBoardHighlight>(Highlight)](void (TBoardHighlight::*method)(TObject*)) {
        return [self, method](TObject* sender) {
            if (self)
                (self.Get()->*method)(sender);
        };
    };
    PreviousButton = MakeButton("PreviousButton", "Previous", Margin, buttonTop, {akLeft, akBottom},
                                handler(&TBoardHighlight::PreviousClick));
    NextButton = MakeButton("NextButton", "Next", (width - ButtonWidth) / 2, buttonTop, {akBottom},
                            handler(&TBoardHighlight::NextClick));
    DoneButton = MakeButton("DoneButton", "Done", width - ButtonWidth - Margin, buttonTop,
                            {akRight, akBottom}, handler(&TBoardHighlight::DoneClick));
    // Escape puts the popup away as Done does, wherever the focus is in it.
    DoneButton->SetCancel(true);

    StatusMemo = new TMemo(this);
    StatusMemo->SetName("StatusMemo");
    StatusMemo->SetParent(this);
    StatusMemo->SetBounds(Margin, buttonTop - Margin - memoHeight, width - 2 * Margin, memoHeight);
    StatusMemo->SetReadOnly(true);
    StatusMemo->SetScrollBars(TScrollStyle::ssVertical);
    StatusMemo->SetAnchors({akLeft, akTop, akRight, akBottom});
    StatusMemo->Lines()->Clear();
    if (lines)
        StatusMemo->Lines()->Assign(*lines);
}

bool TPopupForm::ContainsScreenPoint(TPoint p) const {
    return BoundsRect().Contains(p);
}

void TPopupForm::KeepOnScreen() {
    SetBounds(Left() + Shift(Left(), Width(), Screen->Width()),
              Top() + Shift(Top(), Height(), Screen->Height()), Width(), Height());
}

void TPopupForm::WndProc(TMessage& message) {
    if (message.Msg == WM_ACTIVATE) {
        WMActivate(message);
        return;
    }
    TForm::WndProc(message);
}

void TPopupForm::WMActivate(TMessage& message) {
    if (Highlight)
        Highlight->SetActive(message.WParam != WA_INACTIVE);
    message.Result = 0;
}

// The pointer left the window or one of its controls (they pass the notification on).
void TPopupForm::CMMouseLeave(TMessage& message) {
    if (CloseOnLeave && !ContainsScreenPoint(Screen->CursorPos())) {
        Close();
        return;
    }
    TForm::CMMouseLeave(message);
}

} // namespace setupctrls
