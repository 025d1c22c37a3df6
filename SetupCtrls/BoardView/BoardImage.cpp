#include "SetupCtrls/BoardView/BoardImage.h"

#include "SetupCtrls/BoardView/BoardHighlight.h"

namespace setupctrls {

using namespace ui;

TBoardImage::TBoardImage(TComponent* AOwner) : TCustomPanel(AOwner), FPicture(std::make_unique<TPicture>()) {
    SetBevelOuter(TBevelCut::bvNone);
    SetBounds(Left(), Top(), 105, 105);
    SetAutoSize(true);
    FPicture->OnChange = [this](TObject*) {
        PictureChanged();
    };
}

TBoardImage::~TBoardImage() {
    FPicture->OnChange = nullptr;
}

void TBoardImage::SetFirst(TBoardHighlight* value) {
    FFirst = value;
}

void TBoardImage::SetMenu(TMainMenu* value) {
    FMenu = value;
}

void TBoardImage::SetScale(bool value) {
    if (!StoreChanged(FScale, value))
        return;
    PictureChanged();
}

void TBoardImage::SetCenter(bool value) {
    if (!StoreChanged(FCenter, value))
        return;
    PictureChanged();
}

void TBoardImage::SetStretch(bool value) {
    if (!StoreChanged(FStretch, value))
        return;
    PictureChanged();
}

void TBoardImage::SetTransparent(bool value) {
    if (!StoreChanged(FTransparent, value))
        return;
    PictureChanged();
}

TRect TBoardImage::PictureRect() const {
    if (FStretch)
        return ClientRect();
    const int pw = FPicture->Width(), ph = FPicture->Height();
    if (FCenter)
        return Bounds((Width() - pw) / 2, (Height() - ph) / 2, pw, ph);
    return Bounds(0, 0, pw, ph);
}

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight) {
    const TAlign align = Align();
    if (align == TAlign::alNone || align == TAlign::alLeft || align == TAlign::alRight)
        newWidth = FPicture->Width();
    if (align == TAlign::alNone || align == TAlign::alTop || align == TAlign::alBottom)
        newHeight = FPicture->Height();
    return true;
}

void TBoardImage::SetBounds(int left, int top, int width, int height) {
    const int oldWidth = Width(), oldHeight = Height();
    TCustomPanel::SetBounds(left, top, width, height);
    if (FPositionKnown && (Width() != oldWidth || Height() != oldHeight))
        CenterInParent();
}

void TBoardImage::ParentResized() {
    PlaceInParent();
}

void TBoardImage::WindowShown() {
    PlaceInParent();
    TRef<TBoardImage> self(this);
    for (int i = 0; self && i < ControlCount(); ++i)
        if (auto* highlight = ExactClass<TBoardHighlight>(Controls(i)))
            highlight->EnterMenu();
}

// A stored form places the board while it is read; where it stands once read is its design
// position, which the popups open from.
void TBoardImage::PlaceInParent() {
    if (IsLoading() || !Parent())
        return;
    if (!FPositionKnown) {
        FDesignLeft = Left();
        FDesignTop = Top();
        FPositionKnown = true;
    }
    CenterInParent();
}

// The parent's outer size counts: for the main window that is its whole frame with caption
// and menu bar, not its client area.
void TBoardImage::CenterInParent() {
    if (!FCenterOnForm || !Parent())
        return;
    SetBounds((Parent()->Width() - Width()) / 2, (Parent()->Height() - Height()) / 2, Width(), Height());
}

void TBoardImage::Paint() {
    const bool wasDrawing = FDrawing;
    FDrawing = true;
    try {
        if (const TGraphic* graphic = FPicture->Graphic())
            Canvas()->StretchDraw(PictureRect(), *graphic);
    } catch (...) {
        FDrawing = wasDrawing;
        throw;
    }
    FDrawing = wasDrawing;
}

void TBoardImage::PictureChanged() {
    const int pw = FPicture->Width(), ph = FPicture->Height();
    if (pw > 0 && ph > 0) {
        FAspectRatio = static_cast<double>(ph) / pw;
        if (AutoSize())
            SetBounds(Left(), Top(), pw, ph);
    }
    TControlStyle style = ControlStyle();
    if (TGraphic* graphic = FPicture->Graphic()) {
        const std::string kind = graphic->ClassName();
        // Metafiles and icons carry their own transparency.
        if (kind != "TMetafile" && kind != "TIcon")
            graphic->SetTransparent(FTransparent);
        const bool covers = FStretch || (graphic->Width() >= Width() && graphic->Height() >= Height());
        if (!graphic->Transparent() && covers)
            style.Include(TControlStyleKind::csOpaque);
        else
            style.Exclude(TControlStyleKind::csOpaque);
        SetControlStyle(style);
    } else {
        SetControlStyle(style.Exclude(TControlStyleKind::csOpaque));
    }
    // While drawing, a picture that changes must not start an endless repaint.
    if (!FDrawing)
        Invalidate();
}

void TBoardImage::WndProc(TMessage& message) {
    if (message.Msg == WM_STARTTOUR) {
        WMStartTour(message);
        return;
    }
    TCustomPanel::WndProc(message);
}

// Enter, click, leave: with the highlight's own behaviour this opens First's popup, pins
// and focuses it, and leaves its circle lit.
void TBoardImage::WMStartTour(TMessage& message) {
    if (!FFirst)
        return;
    TRef<TBoardHighlight> first(FFirst);
    FFirst->Perform(CM_MOUSEENTER, message.WParam, 0);
    if (first)
        first->Click();
    if (first)
        first->Perform(CM_MOUSELEAVE, message.WParam, 0);
}

} // namespace setupctrls
