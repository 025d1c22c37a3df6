#pragma once
// A translucent ring over a spot of the card photograph, a windowless child of a
// TBoardImage. It lights up when the pointer enters it, opens a popup window that shows
// its linked option panel, and enters itself in the board's main menu, where its entry
// toggles the popup and the popup's Previous and Next walk from entry to entry.
//
// Highlights on one board with exactly the same Title and HighlightType are twins: they
// light together, share one popup and one menu entry, and may share one panel.

#include "SetupCtrls/BoardView/HighlightType.h"
#include "SetupCtrls/BoardView/PopupOwner.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/core/MenuItem.h"
#include "ui/graphics/Bitmap.h"

#include <memory>
#include <string>

namespace setupctrls {

class TBoardImage;
class TPopupForm;
class TRadioPanel;

// The states of a highlight whose CreatePopup is on (its look follows Hovered and
// PopupActive: lit while Hovered, white-cored while the popup is active too):
//
//   state               | Hovered | popup          | Pinned | popup's CloseOnLeave
//   --------------------+---------+----------------+--------+---------------------
//   Idle                | off     | none or hidden | any    | off
//   Open by hover       | on      | shown          | off    | off
//   Held by the pointer | on      | shown          | on     | on
//   Pinned              | on      | shown          | on     | off
//
//   from          | event                              | to            | side effects
//   --------------+------------------------------------+---------------+------------------------------
//   Idle          | pointer enters the circle          | Open by hover | popup built on first use,
//                 |                                    |               | shown; twins lit
//   Open by hover | pointer leaves, not onto the popup | Idle          | popup closed, circle unlit
//   Open by hover | pointer leaves onto the popup      | Held          | entry ticked, popup focused
//   Open by hover | click on the circle                | Pinned        | entry ticked, popup focused
//   Held          | pointer leaves the popup's outer   | Idle          | popup closed
//                 | rectangle                          |               |
//   Pinned        | pointer leaves circle or popup,    | Pinned        | none
//                 | or enters the circle               |               |
//   Held, Pinned  | Done, close box, ticked entry      | Idle          | popup closed, entry unticked
//   Idle          | entry chosen, or the guided walk   | Pinned        | popup shown, entry ticked,
//                 |                                    |               | popup focused
//   any open      | Previous or Next                   | Idle          | the neighbour opens pinned
//
// PopupPointerTest walks this table with the pointer, clicks and the menu.
class TBoardHighlight : public ui::TGraphicControl, public TPopupOwner {
public:
    explicit TBoardHighlight(ui::TComponent* AOwner);
    ~TBoardHighlight() override;
    UI_CLASS(TBoardHighlight, ui::TGraphicControl)

    // Entering the highlight opens its popup.
    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool value) { FCreatePopup = value; }
    // Sets the ring colour and the strengths; repaints, and the next paint shades anew.
    THighlightType HighlightType() const override { return FHighlightType; }
    void SetHighlightType(THighlightType value);
    // The panel the popup shows. A panel that another highlight of the same parent holds
    // can be linked only when that highlight is a twin; otherwise the link stays as it was.
    TRadioPanel* RadioPanel() const override { return FRadioPanel; }
    void SetRadioPanel(TRadioPanel* value);
    // Links the panel without any test.
    void LinkRadioPanel(TRadioPanel* value);
    // The menu entry's caption, with its accelerator; sets CaptionText and IdentText. An
    // existing popup caption or menu entry keeps its text.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value);
    const std::string& CaptionText() const override { return FCaptionText; }
    const std::string& IdentText() const { return FIdentText; }

    ui::TColor RingColor() const { return FRingColor; }
    float NormalStrength() const { return FNormalStrength; }
    float ActiveStrength() const { return FActiveStrength; }
    float HoverStrength() const { return FHoverStrength; }
    const ui::TBitmap& NormalImage() const { return *FNormalImage; }
    const ui::TBitmap& ActiveImage() const { return *FActiveImage; }
    const ui::TBitmap& HoverImage() const { return *FHoverImage; }
    bool Hovered() const { return FHovered; }
    bool PopupActive() const { return FPopupActive; }
    bool Pinned() const { return FPinned; }
    bool Prepared() const { return FPrepared; }
    TPopupForm* Popup() const { return FPopup; }
    ui::TMainMenu* MainMenu() const { return FMainMenu; }

    // Whether other is a twin of this highlight: a TBoardHighlight (exactly) on the same
    // TBoardImage (exactly) with the same Title and HighlightType. A highlight is its own twin.
    bool IsTwin(const ui::TControl* other) const;

    // Shows the popup, building it on first use; a popup that a twin owns is left to it.
    void ShowPopup();
    // Pins the popup (when it has one) and ticks the entry, then pins and focuses every twin's.
    void Pin();
    void PinAndFocus();
    // Unlit; repaints.
    void ClearHover();
    // The popup became (true) or stopped being the active window: the white-cored look,
    // brought to the front, for this highlight and its twins.
    void SetActive(bool value) override;
    void ApplyActive(bool value, bool propagate);

    // Takes the board's menu and enters the highlight in it, once, when the highlight shows on a
    // board that has been shown: the board calls it for those on it when it is first shown, and
    // one that comes onto a shown board, or shows there later, enters it as it is first painted
    // (once the code that put it there has given it its title). A highlight off a board enters
    // no menu.
    void EnterMenu();
    // Makes the entry in MainMenu; ticks or unticks it.
    void AddMenuEntry();
    // This highlight's entry in its group of the main menu, or nullptr.
    ui::TMenuItem* MenuEntry() const;
    void CheckMenuEntry(bool value);

    // The handlers of the menu entry and of the popup's buttons and close event. They may
    // close popups and open others.
    void MenuItemClick(ui::TObject* Sender);
    void PreviousClick(ui::TObject* Sender) override;
    void NextClick(ui::TObject* Sender) override;
    void DoneClick(ui::TObject* Sender) override;
    void PopupClose(ui::TObject* Sender, ui::TCloseAction& Action) override;

    ui::TGraphicControl& Control() override { return *this; }
    ui::TPoint PopupPlace(std::optional<ui::TPoint> panelAt) const override;

    // Fires OnClick, then pins the popup.
    void Click() override;

    // A button named after its option, with a popup that is expanded while shown; the
    // keyboard reaches it through its board. Pressing it opens the popup pinned, as the menu
    // entry does.
    ui::TAccessibleRole AccessibleRole() const override { return ui::TAccessibleRole::arButton; }
    ui::TAccessibleStates AccessibleStates() const override;
    bool AccessiblePressable() const override { return true; }
    void AccessiblePress() override;

protected:
    void Paint() override;
    void CMMouseEnter(ui::TMessage& message) override;
    void CMMouseLeave(ui::TMessage& message) override;
    void ParentChanged() override;
    void VisibleChanged() override;
    void WndProc(ui::TMessage& message) override;
    std::string DefaultAccessibleName() const override { return FCaptionText; }

private:
    // The three images, each made of what the parent shows beneath the highlight, shaded.
    void BuildImages();
    const ui::TBitmap& CurrentImage() const;
    // Calls action on every twin (this one too unless excludeSelf), in the board's child
    // order. A twin that the action brings to the front moves to the end of the child
    // list: the walk then stays at its index with one child less to go, so every child is
    // visited once.
    template <class F> void ForEachTwin(F action, bool excludeSelf = false);
    // Keeps the board's count of highlights of each type and title: Uncount before the type,
    // the title or the board changes, Count after.
    void Count();
    void Uncount();
    // Previous (-1) and Next (+1): closes the popup and opens the neighbour in the group.
    void StepInGroup(int step);
    void ClosePopup();
    void BuildPopup();
    // Enters the menu from the event loop, where its first paint happens, when it shows on a
    // board that has been shown.
    void EnterMenuLater();
    // Where the keyboard stands on the board: a ring around the circle.
    void PaintFocusRing();

    bool FCreatePopup = true;
    THighlightType FHighlightType;
    ui::TRef<TRadioPanel> FRadioPanel;
    std::string FTitle;
    std::string FCaptionText;
    std::string FIdentText;
    ui::TColor FRingColor = 0;
    float FNormalStrength = 0, FActiveStrength = 0, FHoverStrength = 0;
    std::unique_ptr<ui::TBitmap> FNormalImage, FActiveImage, FHoverImage;
    bool FHovered = false;
    bool FPopupActive = false;
    bool FPinned = false;
    bool FPrepared = false;
    bool FMenuEntered = false;
    // The type or the size changed after the images were built: the next paint shades anew.
    bool FImagesStale = false;
    ui::TRef<TPopupForm> FPopup;
    ui::TRef<ui::TMainMenu> FMainMenu;
    ui::TRef<TBoardImage> FCountedOn; // the board whose count holds this highlight
};

} // namespace setupctrls
