#pragma once
// The small stay-on-top tool window of a highlight: the highlight's option panel, a memo
// with the panel's explanation, Previous, Next and Done, and a status bar. Made in code by
// the highlight that owns it, and laid out from it once; closing it only hides it.

#include "SetupCtrls/BoardView/PopupOwner.h"
#include "ui/controls/Button.h"
#include "ui/controls/Memo.h"
#include "ui/controls/StatusBar.h"
#include "ui/core/Form.h"

#include <optional>

namespace setupctrls {

class TPopupForm : public ui::TForm {
public:
    // Owned by the highlight: takes its panel for good, sets the caption, tag, size and
    // minimum size, opens at the panel's place on the main form shifted as the board moved
    // (below the board without a panel), makes its controls and keeps itself on the screen.
    // Hidden until shown.
    explicit TPopupForm(TPopupOwner* AOwner);
    UI_CLASS(TPopupForm, ui::TForm)

    // The highlight that made and owns the popup; nullptr once the highlight is going.
    TPopupOwner* Highlight = nullptr;
    // Close when the pointer leaves the popup: set when the pointer moved from the circle onto it.
    bool CloseOnLeave = false;

    ui::TStatusBar* PopupStatus = nullptr;
    ui::TButton* PreviousButton = nullptr;
    ui::TButton* NextButton = nullptr;
    ui::TButton* DoneButton = nullptr;
    ui::TMemo* StatusMemo = nullptr;

    // Whether the screen point lies in the window's outer rectangle.
    bool ContainsScreenPoint(ui::TPoint p) const;

protected:
    void WndProc(ui::TMessage& message) override;
    void CMMouseLeave(ui::TMessage& message) override;

private:
    // Activation drives the highlight's look and nothing else: the popup sets its keyboard
    // focus itself, so the default form handling does not run.
    void WMActivate(ui::TMessage& message);
    // Moves the panel into the popup and sizes the client area around it and the memo.
    void TakePanel(TRadioPanel& panel, int memoHeight);
    // Makes the status bar, the buttons (wired to the highlight) and the memo along the
    // bottom of the client area as it is now, the memo memoHeight high and filled with lines.
    void BuildControls(int memoHeight, const ui::TStrings* lines);
    // Moves the window onto the screen where it reaches past an edge.
    void KeepOnScreen();
    ui::TButton* MakeButton(const char* name, const char* caption, int left, int top, ui::TAnchors anchors,
                            ui::TNotifyEvent onClick);
};

} // namespace setupctrls
