#pragma once
// The panel that shows the photograph of the card and carries the highlight circles as its
// children. At run time it centres itself in its parent whenever it paints, remembers
// where it stood before it first did, names the menu the highlights enter themselves in,
// and opens the popup of its First highlight on WM_STARTTOUR.

#include "SetupCtrls/BoardView/HighlightType.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/MenuItem.h"
#include "ui/graphics/Graphic.h"
#include "ui/graphics/Picture.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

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

    double AspectRatio() const { return FAspectRatio; }
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    bool PositionKnown() const { return FPositionKnown; }

protected:
    void Paint() override;
    void WndProc(ui::TMessage& message) override;
    // Follows a new picture: aspect ratio, size, transparency and opaque marking, then a
    // repaint unless it is drawing now.
    void PictureChanged();

private:
    void WMStartTour(ui::TMessage& message);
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
    std::map<std::pair<THighlightType, std::string>, int> FHighlightsLike;
};

} // namespace setupctrls
