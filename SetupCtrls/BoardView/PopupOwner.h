#pragma once
// The highlight that owns a popup, as the popup sees it: what the popup shows, the control it
// opens beside and where, and the handlers of its buttons, its close event and its activation.

#include "SetupCtrls/BoardView/HighlightType.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"

#include <optional>
#include <string>

namespace setupctrls {

class TRadioPanel;

class TPopupOwner {
public:
    // The highlight itself: the popup's owner, on the board beside which the popup opens.
    virtual ui::TGraphicControl& Control() = 0;
    // The popup's caption and the tag that tell it apart from a twin's.
    virtual const std::string& CaptionText() const = 0;
    virtual THighlightType HighlightType() const = 0;
    // The panel that moves into the popup, or nullptr.
    virtual TRadioPanel* RadioPanel() const = 0;
    // Where the popup opens, in screen coordinates, given the place on the main form of the panel
    // that moves into it (none without a panel).
    virtual ui::TPoint PopupPlace(std::optional<ui::TPoint> panelAt) const = 0;

    // They may close popups and open others, and end the highlight.
    virtual void PreviousClick(ui::TObject* Sender) = 0;
    virtual void NextClick(ui::TObject* Sender) = 0;
    virtual void DoneClick(ui::TObject* Sender) = 0;
    virtual void PopupClose(ui::TObject* Sender, ui::TCloseAction& Action) = 0;
    // The popup became (true) or stopped being the active window.
    virtual void SetActive(bool value) = 0;

protected:
    ~TPopupOwner() = default;
};

} // namespace setupctrls
