#pragma once
// The panel that shows the photograph of the card and carries the highlight circles as its
// children. At run time it centres itself in its parent whenever the parent's size or its own
// changes, remembers where it stood before it first did, names the menu its highlights enter
// when it is first shown, and opens the popup of its First highlight on WM_STARTTOUR.
// The keyboard reaches the circles through it: Tab and the arrow keys move a focus ring from
// circle to circle in the order of their menu entries, and Enter or Space opens the popup of the
// circle the ring is on, pinned.

#include "SetupCtrls/BoardView/HighlightType.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/MenuItem.h"
#include "ui/graphics/Graphic.h"
#include "ui/graphics/Picture.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace setupctrls {

class TBoardHighlight;

// Sent by the how-to-use window's Start button, with both parameters 0.
constexpr uint32_t WM_STARTTOUR = ui::WM_USER + 162;

class TBoardImage : public ui::TCustomPanel {
public:
    explicit TBoardImage(ui::TComponent* AOwner);
    ~TBoardImage() override;
    UI_CLASS(TBoardImage, ui::TCustomPanel)

    // The highlight whose popup WM_STARTTOUR opens.
    TBoardHighlight* First() const { return FFirst; }
    void SetFirst(TBoardHighlight* value);
    ui::TMainMenu* Menu() const { return FMenu; }
    void SetMenu(ui::TMainMenu* value);
    bool CenterOnForm() const { return FCenterOnForm; }
    void SetCenterOnForm(bool value) { FCenterOnForm = value; }
    // A new size centres the board again.
    void SetBounds(int left, int top, int width, int height) override;

    // These four run PictureChanged on a change, which repaints.
    bool Scale() const { return FScale; }
    void SetScale(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // The board's own picture; SetPicture copies the given one into it.
    ui::TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(const ui::TPicture& value) { FPicture->Assign(value); }

    // Where the picture is drawn, in board coordinates.
    ui::TRect PictureRect() const;
    bool CanAutoSize(int& newWidth, int& newHeight) override;

    // How many highlights on the board (exactly TBoardHighlight) bear that type and title: a
    // highlight alone with its own finds that it has no twins without walking every other
    // circle of the board. The highlights keep the count as they come, go and change.
    int HighlightsLike(THighlightType type, const std::string& title) const;
    void CountHighlight(THighlightType type, const std::string& title, int change);
    // An image, named by AccessibleName, with the circles in it.
    ui::TAccessibleRole AccessibleRole() const override { return ui::TAccessibleRole::arImage; }
    // The circles in the order the keyboard visits them: that of their menu entries, then those
    // without an entry in child order; of twins only the first.
    std::vector<TBoardHighlight*> Circles() const;
    // The circle the keyboard stands on, or nullptr.
    TBoardHighlight* KeyboardCircle() const { return FKeyboardCircle; }
    // Whether the focus ring is on the highlight: the board has the focus and the user has
    // moved it with the keyboard.
    bool KeyboardOn(const TBoardHighlight* highlight) const;
    // The keyboard stands on the highlight from now on (its popup was opened and focused).
    void SetKeyboardCircle(TBoardHighlight* highlight);
    // The highlight's popup closed while the user worked in it: when the user moves through the
    // board with the keyboard, the board's window and the focus come back to its circle.
    void ComeBackTo(TBoardHighlight* highlight);

    // Whether the board's window has been shown: a highlight that shows on it from then on
    // enters the menu by itself.
    bool Shown() const { return FShown; }
    double AspectRatio() const { return FAspectRatio; }
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    bool PositionKnown() const { return FPositionKnown; }

protected:
    // Draws the picture; the board's place is settled by the events that move it.
    void Paint() override;
    void WndProc(ui::TMessage& message) override;
    // The parent's size changed: the board centres itself in it.
    void ParentResized() override;
    // Shown: centred, and each highlight that shows enters the menu, in the board's child
    // order, which is the order they were made in, whatever order they are painted in later.
    void WindowShown() override;
    // Follows a new picture: aspect ratio, size, transparency and opaque marking, then a
    // repaint unless it is drawing now.
    void PictureChanged();
    void KeyDown(uint16_t& Key, ui::TShiftState Shift) override;
    bool TabInside(bool forward) override;
    void FocusIn(ui::TFocusWay way) override;
    void FocusOut() override;

private:
    void WMStartTour(ui::TMessage& message);
    // Remembers where the board stands before it first centres itself, then centres it.
    void PlaceInParent();
    void CenterInParent();
    // Puts the ring on the circle and tells assistive technology that the focus moved there.
    void MoveKeyboardTo(TBoardHighlight* highlight);
    // By delta circles in the keyboard's order, round the ends.
    void StepKeyboard(int delta);

    ui::TRef<TBoardHighlight> FFirst;
    ui::TRef<ui::TMainMenu> FMenu;
    bool FCenterOnForm = true;
    bool FScale = true;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
    std::unique_ptr<ui::TPicture> FPicture;
    double FAspectRatio = 1.0;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    bool FPositionKnown = false;
    bool FDrawing = false;
    bool FShown = false;
    std::map<std::pair<THighlightType, std::string>, int> FHighlightsLike;
    ui::TRef<TBoardHighlight> FKeyboardCircle;
    bool FKeyboardShown = false; // the user has moved through the board with the keyboard
};

} // namespace setupctrls
