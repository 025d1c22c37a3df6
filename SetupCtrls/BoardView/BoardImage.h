#pragma once
// The panel that shows the photograph of the card and carries the highlight circles as its
// children. At run time it centres itself in its parent whenever the parent's size or its own
// changes, remembers where it stood before it first did, names the menu its highlights enter
// when it is first shown, and opens the popup of its First highlight on WM_STARTTOUR.

#include "ui/core/CustomPanel.h"
#include "ui/core/MenuItem.h"
#include "ui/graphics/Graphic.h"
#include "ui/graphics/Picture.h"

#include <memory>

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
    // Shown: centred, and each highlight enters the menu, in the board's child order, which is
    // the order they were made in, whatever order they are painted in later.
    void WindowShown() override;
    // Follows a new picture: aspect ratio, size, transparency and opaque marking, then a
    // repaint unless it is drawing now.
    void PictureChanged();

private:
    void WMStartTour(ui::TMessage& message);
    // Remembers where the board stands before it first centres itself, then centres it.
    void PlaceInParent();
    void CenterInParent();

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
};

} // namespace setupctrls
