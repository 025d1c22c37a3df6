#pragma once
// The small stay-on-top tool window of a highlight: the highlight's option panel, a memo
// with the panel's explanation, Previous, Next and Done, and a status bar. Built in code
// by the highlight that owns it; closing it only hides it.

#include "ui/controls/Button.h"
#include "ui/controls/Memo.h"
#include "ui/controls/StatusBar.h"
#include "ui/core/Form.h"

namespace setupctrls {

class TBoardHighlight;

class TPopupForm : public ui::TForm {
public:
    explicit TPopupForm(TBoardHighlight* AOwner);
    UI_CLASS(TPopupForm, ui::TForm)

    // The highlight that made and owns the popup.
    TBoardHighlight* Highlight = nullptr;
    // Close when the pointer leaves the popup: set when the pointer moved from the circle onto it.
    bool CloseOnLeave = false;

    ui::TStatusBar* PopupStatus = nullptr;
    ui::TButton* PreviousButton = nullptr;
    ui::TButton* NextButton = nullptr;
    ui::TButton* DoneButton = nullptr;
    ui::TMemo* StatusMemo = nullptr;

    // Makes the status bar, the buttons (wired to the highlight) and the memo along the
    // bottom of the client area as it is now, the memo memoHeight high and filled with lines.
    void BuildControls(int memoHeight, const ui::TStrings* lines);
    // Whether the screen point lies in the window's outer rectangle.
    bool ContainsScreenPoint(ui::TPoint p) const;
    // Moves the window onto the screen where it reaches past an edge.
    void KeepOnScreen();

protected:
    void WndProc(ui::TMessage& message) override;
    void CMMouseLeave(ui::TMessage& message) override;

private:
    // Activation drives the highlight's look and nothing else: the popup sets its keyboard
    // focus itself, so the default form handling does not run.
    void WMActivate(ui::TMessage& message);
    ui::TButton* MakeButton(const char* name, const char* caption, int left, int top, ui::TAnchors anchors,
                            ui::TNotifyEvent onClick);
};

} // namespace setupctrls
