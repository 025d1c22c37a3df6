#include "SetupCtrls/BoardView/BoardImage.h"

#include "SetupCtrls/BoardView/BoardHighlight.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>

namespace setupctrls {

using namespace ui;

TBoardImage::TBoardImage(TComponent* AOwner) : TCustomPanel(AOwner), FPicture(std::make_unique<TPicture>()) {
    SetBevelOuter(TBevelCut::bvNone);
    SetBounds(Left(), Top(), 105, 105);
    SetAutoSize(true);
    SetTabStop(true);
    FPicture->OnChange = [this](TObject*) {
        PictureChanged();
    };
}

// The highlights go first, while the count they keep here is still there.
TBoardImage::~TBoardImage() {
    DestroyControls();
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

int TBoardImage::HighlightsLike(THighlightType type, const std::string& title) const {
    const auto it = FHighlightsLike.find({type, title});
    return it == FHighlightsLike.end() ? 0 : it->second;
}

void TBoardImage::CountHighlight(THighlightType type, const std::string& title, int change) {
    const auto it = FHighlightsLike.try_emplace({type, title}, 0).first;
    it->second += change;
    if (it->second <= 0)
        FHighlightsLike.erase(it);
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
    FShown = true;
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
        if (const TGraphic* graphic = FPicture->GraphicFor(Canvas()->PixelRatio()))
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

// The keyboard ------------------------------------------------------------------------------

namespace {

// Where the highlight's entry stands in the menu: its group's place in the bar, then its own
// place in the group; after every entry without one.
std::pair<int, int> MenuPlace(const TBoardHighlight* highlight) {
    const TMenuItem* entry = highlight->MenuEntry();
    if (!entry)
        return {INT_MAX, 0};
    return {entry->Parent()->MenuIndex(), entry->MenuIndex()};
}

} // namespace

std::vector<TBoardHighlight*> TBoardImage::Circles() const {
    // Twins, alike in type and title on a board of exactly this class, share the circle of the
    // first of them; a board of thousands is not walked once for each.
    const bool twins = ExactClass<TBoardImage>(const_cast<TBoardImage*>(this)) != nullptr;
    std::set<std::pair<THighlightType, std::string>> shown;
    std::vector<TBoardHighlight*> circles;
    for (int i = 0; i < ControlCount(); ++i) {
        auto* highlight = ExactClass<TBoardHighlight>(Controls(i));
        if (highlight && highlight->Visible() && highlight->Enabled() &&
            (!twins || shown.emplace(highlight->HighlightType(), highlight->Title()).second))
            circles.push_back(highlight);
    }
    std::ranges::stable_sort(circles, {}, MenuPlace);
    return circles;
}

bool TBoardImage::KeyboardOn(const TBoardHighlight* highlight) const {
    return FKeyboardShown && highlight && FKeyboardCircle == highlight && Focused();
}

void TBoardImage::SetKeyboardCircle(TBoardHighlight* highlight) {
    if (FKeyboardCircle)
        FKeyboardCircle->Invalidate();
    FKeyboardCircle = highlight;
}

void TBoardImage::MoveKeyboardTo(TBoardHighlight* highlight) {
    TBoardHighlight* left = FKeyboardCircle;
    SetKeyboardCircle(highlight);
    FKeyboardShown = true;
    highlight->Invalidate();
    if (left && left != highlight)
        left->AccessibleChanged(TAccessibleChange::acState);
    highlight->AccessibleChanged(TAccessibleChange::acFocus);
}

void TBoardImage::StepKeyboard(int delta) {
    const std::vector<TBoardHighlight*> circles = Circles();
    if (circles.empty())
        return;
    const auto at = std::ranges::find(circles, FKeyboardCircle.Get());
    if (!FKeyboardShown || at == circles.end()) {
        MoveKeyboardTo(at == circles.end() ? circles.front() : *at);
        return;
    }
    const int count = static_cast<int>(circles.size());
    const int index = static_cast<int>(at - circles.begin());
    MoveKeyboardTo(circles[static_cast<size_t>((index + delta + count) % count)]);
}

void TBoardImage::KeyDown(uint16_t& Key, TShiftState) {
    switch (Key) {
    case VK_LEFT:
    case VK_UP:
        StepKeyboard(-1);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        StepKeyboard(+1);
        break;
    case VK_RETURN:
    case VK_SPACE:
        // Until the ring stands on a circle the key belongs to the window: Enter presses its
        // default button (Start on CardCheck's frame), not a popup the user never chose.
        if (!FKeyboardShown || !FKeyboardCircle)
            return;
        FKeyboardCircle->AccessiblePress();
        break;
    default:
        return;
    }
    Key = 0;
}

// Tab goes from circle to circle and, past the last one, on to the next control.
bool TBoardImage::TabInside(bool forward) {
    const std::vector<TBoardHighlight*> circles = Circles();
    if (circles.empty())
        return false;
    const auto at = std::ranges::find(circles, FKeyboardCircle.Get());
    if (!FKeyboardShown || at == circles.end()) {
        MoveKeyboardTo(forward ? circles.front() : circles.back());
        return true;
    }
    const auto next = forward ? at + 1 : at;
    if (next == (forward ? circles.end() : circles.begin()))
        return false;
    MoveKeyboardTo(forward ? *next : *(next - 1));
    return true;
}

void TBoardImage::FocusIn(TFocusWay way) {
    const std::vector<TBoardHighlight*> circles = Circles();
    if (way == TFocusWay::fwTab && !circles.empty())
        MoveKeyboardTo(circles.front());
    else if (way == TFocusWay::fwBacktab && !circles.empty())
        MoveKeyboardTo(circles.back());
    else if (FKeyboardShown && FKeyboardCircle)
        MoveKeyboardTo(FKeyboardCircle);
    TCustomPanel::FocusIn(way);
}

void TBoardImage::FocusOut() {
    if (FKeyboardCircle)
        FKeyboardCircle->Invalidate();
    TCustomPanel::FocusOut();
}

void TBoardImage::ComeBackTo(TBoardHighlight* highlight) {
    if (!FKeyboardShown)
        return;
    SetKeyboardCircle(highlight);
    if (TCustomForm* form = GetParentForm(this))
        form->BringToFront();
    if (CanFocus())
        SetFocus();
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
