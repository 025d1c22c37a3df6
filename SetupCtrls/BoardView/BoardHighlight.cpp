#include "SetupCtrls/BoardView/BoardHighlight.h"

#include "SetupCtrls/BoardView/BoardImage.h"
#include "SetupCtrls/BoardView/HighlightMenu.h"
#include "SetupCtrls/BoardView/HighlightShading.h"
#include "SetupCtrls/BoardView/HighlightTexts.h"
#include "SetupCtrls/BoardView/PopupForm.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/core/Application.h"
#include "ui/core/Screen.h"

namespace setupctrls {

using namespace ui;

TBoardHighlight::TBoardHighlight(TComponent* AOwner)
    : TGraphicControl(AOwner), FHighlightType(THighlightType::htOptions),
      FNormalImage(std::make_unique<TBitmap>()), FActiveImage(std::make_unique<TBitmap>()),
      FHoverImage(std::make_unique<TBitmap>()) {
    SetBounds(Left(), Top(), 65, 65);
    SetHighlightType(THighlightType::htSettings);
}

// The popup forgets its highlight before it goes, so that what its window reports as it
// closes (its deactivation) reaches no highlight that is half taken down.
TBoardHighlight::~TBoardHighlight() {
    Uncount();
    if (FPopup) {
        FPopup->Highlight = nullptr;
        delete FPopup;
    }
}

void TBoardHighlight::SetHighlightType(THighlightType value) {
    if (value == FHighlightType)
        return;
    Uncount();
    FHighlightType = value;
    Count();
    if (const THighlightLook* look = LookOf(value)) {
        FRingColor = look->Ring;
        FNormalStrength = look->Normal;
        FActiveStrength = look->Active;
        FHoverStrength = look->Hover;
    }
    FImagesStale = FPrepared;
    Invalidate();
}

void TBoardHighlight::SetTitle(const std::string& value) {
    if (value == FTitle)
        return;
    Uncount();
    FTitle = value;
    Count();
    FCaptionText = StripAmpersands(FTitle);
    FIdentText = MakeIdentifier(FTitle);
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* value) {
    if (value == FRadioPanel)
        return;
    if (value && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = ExactClass<TBoardHighlight>(Parent()->Controls(i));
            if (!other || other == this || other->RadioPanel() != value)
                continue;
            // Another highlight holds the panel: only a twin may share it.
            if (!IsTwin(other))
                return;
            break;
        }
    }
    LinkRadioPanel(value);
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel* value) {
    FRadioPanel = value;
}

bool TBoardHighlight::IsTwin(const TControl* other) const {
    const TWinControl* board = ExactClass<TBoardImage>(Parent());
    const auto* highlight = ExactClass<TBoardHighlight>(const_cast<TControl*>(other));
    return board && highlight && highlight->Parent() == board && highlight->FTitle == FTitle &&
           highlight->FHighlightType == FHighlightType;
}

namespace {

// A highlight's own message: enter the menu now.
constexpr uint32_t CM_ENTERMENU = WM_USER + 163;
// How far below the board a popup without a panel opens.
constexpr int BelowParent = 38;

} // namespace

void TBoardHighlight::ParentChanged() {
    TGraphicControl::ParentChanged();
    Uncount();
    Count();
    EnterMenuLater();
}

void TBoardHighlight::VisibleChanged() {
    TGraphicControl::VisibleChanged();
    EnterMenuLater();
}

void TBoardHighlight::WndProc(TMessage& message) {
    if (message.Msg == CM_ENTERMENU)
        EnterMenu();
    else
        TGraphicControl::WndProc(message);
}

void TBoardHighlight::Count() {
    TBoardImage* board = ExactClass<TBoardImage>(Parent());
    if (!board || !ExactClass<TBoardHighlight>(this))
        return;
    board->CountHighlight(FHighlightType, FTitle, +1);
    FCountedOn = board;
}

void TBoardHighlight::Uncount() {
    if (FCountedOn)
        FCountedOn->CountHighlight(FHighlightType, FTitle, -1);
    FCountedOn = nullptr;
}

template <class F> void TBoardHighlight::ForEachTwin(F action, bool excludeSelf) {
    TBoardImage* board = ExactClass<TBoardImage>(Parent());
    if (!board)
        return;
    // A highlight alone with its type and title is its only twin.
    if (FCountedOn == board && board->HighlightsLike(FHighlightType, FTitle) == 1) {
        if (!excludeSelf)
            action(this);
        return;
    }
    TRef<TBoardImage> alive(board);
    int count = board->ControlCount();
    for (int i = 0; i < count && alive && i < board->ControlCount();) {
        TControl* child = board->Controls(i);
        if (!IsTwin(child) || (excludeSelf && child == this)) {
            ++i;
            continue;
        }
        action(static_cast<TBoardHighlight*>(child));
        if (alive && i < board->ControlCount() && board->Controls(i) != child)
            --count; // brought to the front: the next child now stands at i
        else
            ++i;
    }
}

// Painting ------------------------------------------------------------------------------

// The images are a cache of what the highlight shows: built at the first paint, and again
// after a new type or size, whatever part of the highlight the paint covers, since they are made
// of the parent's own painting and not of what this paint has drawn. The paint then shows the
// part it covers.
void TBoardHighlight::Paint() {
    const bool stale = FImagesStale || FNormalImage->Width() != Width() ||
                       FNormalImage->Height() != Height() ||
                       FNormalImage->PixelRatio() != Canvas()->PixelRatio();
    if (!FPrepared || stale) {
        BuildImages();
        FPrepared = true;
        FImagesStale = false;
    }
    Canvas()->Draw(0, 0, CurrentImage());
    const TBoardImage* board = ExactClass<TBoardImage>(Parent());
    if (board && board->KeyboardOn(this))
        PaintFocusRing();
}

// Black outside and white inside, so that it shows on any part of the photograph.
void TBoardHighlight::PaintFocusRing() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(TBrushStyle::bsClear);
    canvas.Pen()->SetStyle(TPenStyle::psSolid);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetColor(clBlack);
    canvas.Rectangle(0, 0, Width(), Height());
    canvas.Pen()->SetColor(clWhite);
    canvas.Rectangle(1, 1, Width() - 1, Height() - 1);
    canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TBoardHighlight::BuildImages() {
    TBitmap beneath;
    beneath.SetPixelRatio(Canvas()->PixelRatio());
    beneath.SetSize(Width(), Height());
    Parent()->PaintBackground(beneath, BoundsRect());
    const struct {
        TBitmap& Image;
        float Strength;
        bool WhiteCore;
    } images[] = {{*FNormalImage, FNormalStrength, false},
                  {*FActiveImage, FActiveStrength, true},
                  {*FHoverImage, FHoverStrength, false}};
    // At a higher pixel ratio the images hold the device pixels beneath, and each is shaded
    // with the same formula over them: the ring is as sharp as the screen.
    const TRect area = ClientRect();
    for (const auto& image : images) {
        image.Image.SetPixelRatio(Canvas()->PixelRatio());
        image.Image.SetSize(Width(), Height());
        image.Image.Canvas()->CopyRect(area, *beneath.Canvas(), area);
        ShadeEllipse(image.Image, image.Image.PixelWidth() - 1, image.Image.PixelHeight() - 1, image.Strength,
                     FRingColor, image.WhiteCore);
    }
}

const TBitmap& TBoardHighlight::CurrentImage() const {
    if (FPopupActive && FHovered)
        return *FActiveImage;
    if (FPopupActive || FHovered)
        return *FHoverImage;
    return *FNormalImage;
}

// Pointer, click and activation ---------------------------------------------------------

// WParam is 1 when a twin passes the notification on, 0 otherwise.
void TBoardHighlight::CMMouseEnter(TMessage& message) {
    if (FHovered)
        return;
    FHovered = true;
    Invalidate();
    TRef<TBoardHighlight> self(this);
    if (FCreatePopup)
        ShowPopup();
    if (!self || message.WParam == 1)
        return;
    ForEachTwin([](TBoardHighlight* twin) { twin->Perform(CM_MOUSEENTER, 1, 0); });
}

// Leaving does not unlight a circle whose popup stays open.
void TBoardHighlight::CMMouseLeave(TMessage& message) {
    if (!FHovered)
        return;
    TRef<TBoardHighlight> self(this);
    if (FPopup && !FPinned) {
        if (FPopup->ContainsScreenPoint(Screen->CursorPos())) {
            FPopup->CloseOnLeave = true;
            Pin();
        } else {
            ClosePopup();
        }
    } else if (!FCreatePopup) {
        // Without a popup nothing else would ever unlight the circle.
        ClearHover();
    }
    if (!self || message.WParam == 1)
        return;
    ForEachTwin([](TBoardHighlight* twin) { twin->Perform(CM_MOUSELEAVE, 1, 0); });
}

void TBoardHighlight::Click() {
    TRef<TBoardHighlight> self(this);
    TGraphicControl::Click();
    if (self)
        Pin();
}

void TBoardHighlight::Pin() {
    if (FPopup) {
        FPinned = true;
        CheckMenuEntry(true);
    }
    ForEachTwin([](TBoardHighlight* twin) { twin->PinAndFocus(); });
}

void TBoardHighlight::PinAndFocus() {
    if (!FPopup)
        return;
    FPinned = true;
    CheckMenuEntry(true);
    if (TBoardImage* board = ExactClass<TBoardImage>(Parent()))
        board->SetKeyboardCircle(this);
    FPopup->BringToFront();
}

void TBoardHighlight::ClearHover() {
    FHovered = false;
    Invalidate();
    AccessibleChanged(TAccessibleChange::acState);
}

TAccessibleStates TBoardHighlight::AccessibleStates() const {
    using enum TAccessibleStateKind;
    TAccessibleStates states = TGraphicControl::AccessibleStates();
    states.Include(asFocusable).Include(asHasPopup).Include(asExpandable);
    if (FPopup && FPopup->Visible())
        states.Include(asExpanded);
    const TBoardImage* board = ExactClass<TBoardImage>(Parent());
    if (board && board->KeyboardOn(this))
        states.Include(asFocused);
    return states;
}

void TBoardHighlight::AccessiblePress() {
    MenuItemClick(this);
}

void TBoardHighlight::SetActive(bool value) {
    ApplyActive(value, true);
}

void TBoardHighlight::ApplyActive(bool value, bool propagate) {
    FPopupActive = value;
    BringToFront(); // painted above the highlights it overlaps
    Invalidate();
    if (propagate)
        ForEachTwin([value](TBoardHighlight* twin) { twin->ApplyActive(value, false); }, true);
}

// The popup -----------------------------------------------------------------------------

void TBoardHighlight::ShowPopup() {
    if (FPopup) {
        if (!FPopup->Visible())
            FPinned = false;
        FPopup->Show();
        AccessibleChanged(TAccessibleChange::acState);
        return;
    }
    // A twin that made the popup shows it when the entry is passed on to it.
    const int tag = static_cast<int>(FHighlightType);
    // Every window is looked at, so the cheap tests go first.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        const TCustomForm* other = Screen->Forms(i);
        if (other->Tag() == tag && other->Caption() == FCaptionText && dynamic_cast<const TPopupForm*>(other))
            return;
    }
    BuildPopup();
}

// Focusing the panel fires its OnEnter; the focus then goes on to its selector, which the user
// works with from the keyboard and a screen reader names.
// The popup opens beside the highlight's parent: a highlight without one (a stored form may
// keep it in a component that is not a control) has nowhere to open it, and opens nothing.
void TBoardHighlight::BuildPopup() {
    if (!Parent())
        return;
    FPinned = false;
    FPopup = new TPopupForm(this);
    FPopup->Show();
    AccessibleChanged(TAccessibleChange::acState);
    if (FRadioPanel && FRadioPanel->CanFocus()) {
        TRef<TRadioPanel> panel(FRadioPanel);
        FRadioPanel->SetFocus();
        if (TWinControl* selector = panel ? panel->FirstTabStop() : nullptr)
            selector->SetFocus();
    } else if (!FRadioPanel) {
        FPopup->DoneButton->SetFocus();
    }
}

// At the panel's place on the main form, shifted as far as the board moved when it centred
// itself; the board's position within its parent serves as screen position. Without a panel,
// below the parent.
TPoint TBoardHighlight::PopupPlace(std::optional<TPoint> panelAt) const {
    const TWinControl* parent = Parent();
    if (!panelAt)
        return {parent->Left(), parent->Top() + parent->Height() + BelowParent};
    if (const TBoardImage* board = ExactClass<TBoardImage>(Parent()))
        return {board->Left() - (board->DesignLeft() - panelAt->X),
                board->Top() - (board->DesignTop() - panelAt->Y)};
    return {parent->Left(), parent->Top()};
}

void TBoardHighlight::ClosePopup() {
    if (FPopup)
        FPopup->Close();
}

void TBoardHighlight::PopupClose(TObject*, TCloseAction&) {
    CheckMenuEntry(false);
    if (FPopup)
        FPopup->CloseOnLeave = false;
    TRef<TBoardHighlight> self(this);
    if (TBoardImage* board = ExactClass<TBoardImage>(Parent()); board && FPopupActive)
        board->ComeBackTo(this);
    if (!self)
        return;
    ClearHover();
    ForEachTwin([](TBoardHighlight* twin) { twin->ClearHover(); });
}

void TBoardHighlight::DoneClick(TObject*) {
    ClosePopup();
}

// The menu ------------------------------------------------------------------------------

void TBoardHighlight::EnterMenuLater() {
    const TBoardImage* board = ExactClass<TBoardImage>(Parent());
    if (!FMenuEntered && board && board->Shown() && Showing())
        Application->PostMessage(this, CM_ENTERMENU, 0, 0);
}

void TBoardHighlight::EnterMenu() {
    const TBoardImage* board = ExactClass<TBoardImage>(Parent());
    if (FMenuEntered || !board || !board->Shown() || !Showing())
        return;
    FMenuEntered = true;
    FMainMenu = board->Menu();
    AddMenuEntry();
}

void TBoardHighlight::AddMenuEntry() {
    if (!FMainMenu)
        return;
    highlightmenu::AddEntry(*FMainMenu, FHighlightType, FTitle, FIdentText,
                            [self = TRef<TBoardHighlight>(this)](TObject* sender) {
                                if (self)
                                    self->MenuItemClick(sender);
                            });
}

TMenuItem* TBoardHighlight::MenuEntry() const {
    return FMainMenu
               ? highlightmenu::FindEntry(*FMainMenu, highlightmenu::GroupCaption(FHighlightType), FTitle)
               : nullptr;
}

void TBoardHighlight::CheckMenuEntry(bool value) {
    if (TMenuItem* entry = MenuEntry())
        entry->SetChecked(value);
}

// A ticked entry closes the popup, whichever twin owns it; otherwise the entry acts as the
// pointer entering the circle, a click and the pointer leaving it again.
void TBoardHighlight::MenuItemClick(TObject* Sender) {
    const TMenuItem* item = ExactClass<TMenuItem>(Sender);
    if (item && item->Checked()) {
        if (FPopup)
            ClosePopup();
        else
            ForEachTwin([Sender](TBoardHighlight* twin) {
                if (twin->Popup())
                    twin->MenuItemClick(Sender);
            });
        return;
    }
    TRef<TBoardHighlight> self(this);
    Perform(CM_MOUSEENTER, 0, 0);
    if (self)
        Pin();
    if (self)
        Perform(CM_MOUSELEAVE, 0, 0);
}

void TBoardHighlight::PreviousClick(TObject*) {
    StepInGroup(-1);
}

void TBoardHighlight::NextClick(TObject*) {
    StepInGroup(+1);
}

void TBoardHighlight::StepInGroup(int step) {
    const TMenuItem* entry = MenuEntry();
    if (!entry)
        return;
    const TMenuItem* group = entry->Parent();
    const int n = group->Count();
    const TMenuItem* target = group->Items((group->IndexOf(entry) + step + n) % n);
    // An entry that other code placed in the group without a handler leads nowhere.
    const TNotifyEvent handler = target->OnClick;
    if (!handler)
        return;
    ClosePopup();
    handler(this);
}

} // namespace setupctrls
