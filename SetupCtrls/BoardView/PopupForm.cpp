#include "SetupCtrls/BoardView/PopupForm.h"

#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/core/Screen.h"

#include <algorithm>
#include <functional>

namespace setupctrls {

using namespace ui;

namespace {

constexpr int ButtonWidth = 58, ButtonHeight = 25;
constexpr int StatusHeight = 19;
// The buttons' top edge lies this far above the client area's bottom edge.
constexpr int ButtonsAboveBottom = 44;
constexpr int Margin = 6;
// Without a panel: the outer size and the memo's height.
constexpr int BareWidth = 194, BareHeight = 141, BareMemoHeight = 58;
constexpr int MinWidth = 194, MinHeight = 122;
// Below the panel: the memo's margin, the buttons and the status bar.
constexpr int BelowMemo = 51;
// A popup without a panel opens this far below the highlight's parent.

// 0 when the window fits, else how far to move it back so that it ends at the edge or
// starts at 0.
int Shift(int start, int size, int screen) {
    if (start < 0)
        return -start;
    if (start + size > screen)
        return screen - size - start;
    return 0;
}

// The owner's handler, called only while the owner lives: closing a popup may end its highlight.
template <class... Args>
std::function<void(Args...)> OwnerHandler(TPopupOwner* owner, void (TPopupOwner::*method)(Args...)) {
    return [alive = TRef<TControl>(&owner->Control()), owner, method](Args... args) {
        if (alive)
            (owner->*method)(args...);
    };
}

} // namespace

TPopupForm::TPopupForm(TPopupOwner* AOwner) : TForm(&AOwner->Control()), Highlight(AOwner) {
    SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDesigned);
    // A board of many circles keeps a popup for each one opened; only those on screen need a
    // window's memory.
    SetReleaseWindowWhenHidden(true);

    TRadioPanel* panel = AOwner->RadioPanel();
    int memoHeight = BareMemoHeight;
    std::optional<TPoint> panelAt;
    if (panel) {
        memoHeight = panel->MemoHeight();
        panelAt = TPoint{panel->Left(), panel->Top()};
        TakePanel(*panel, memoHeight);
    } else {
        SetBounds(Left(), Top(), BareWidth, BareHeight);
    }

    SetCaption(AOwner->CaptionText());
    if (panel && panel->AccessibleName().empty())
        panel->SetAccessibleName(Caption());
    SetBounds(Left(), Top(), std::max(MinWidth, Width()), std::max(MinHeight, Height()));
    SetMinSize(Width(), Height());
    SetTag(static_cast<int>(AOwner->HighlightType()));
    const TPoint at = AOwner->PopupPlace(panelAt);
    SetBounds(at.X, at.Y, Width(), Height());

    OnClose = OwnerHandler(AOwner, &TPopupOwner::PopupClose);
    BuildControls(memoHeight, panel ? panel->Lines() : nullptr);
    KeepOnScreen();
}

void TPopupForm::TakePanel(TRadioPanel& panel, int memoHeight) {
    OnActivate = panel.OnActivate;
    OnDeactivate = panel.OnDeactivate;
    panel.SetBounds(0, 0, panel.Width(), panel.Height());
    SetClientWidth(panel.Width());
    SetClientHeight(panel.Height() + memoHeight + BelowMemo);
    // Shown only once inside the popup: shown on the main form, at its top left corner, it
    // could come under the pointer, which would leave the circle while the popup is half built.
    panel.SetParent(this);
    panel.SetVisible(true);
    panel.SetAnchors(panel.FinalAnchors());
    panel.SetPlaced(true);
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
    PopupStatus->AddPanel()->SetBevel(TStatusPanelBevel::pbNone);

    PreviousButton = MakeButton("PreviousButton", "Previous", Margin, buttonTop, {akLeft, akBottom},
                                OwnerHandler(Highlight, &TPopupOwner::PreviousClick));
    NextButton = MakeButton("NextButton", "Next", (width - ButtonWidth) / 2, buttonTop, {akBottom},
                            OwnerHandler(Highlight, &TPopupOwner::NextClick));
    DoneButton = MakeButton("DoneButton", "Done", width - ButtonWidth - Margin, buttonTop,
                            {akRight, akBottom}, OwnerHandler(Highlight, &TPopupOwner::DoneClick));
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
