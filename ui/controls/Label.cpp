/*
 * Measures a caption, sizes the label to it and paints it. A change of caption, font or wrapping
 * goes through AdjustBounds, which has CanAutoSize work out the size from TextExtent and then sets
 * the bounds; alignment, layout and transparency only repaint. TextExtent keeps a measuring object
 * and its last answer, and both hold only until the font changes.
 */
#include "ui/controls/Label.h"

#include "ui/core/WinControl.h"

namespace ui {

namespace {

// A label measures an empty caption as one blank, so it keeps the height of a line.
std::string MeasuredText(const std::string& caption) {
    return caption.empty() ? std::string(" ") : caption;
}

} // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetControlStyle(ControlStyle().Include(TControlStyleKind::csOpaque));
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
    SetAutoSize(true);
}

TLabel::~TLabel() = default;

void TLabel::SetAlignment(TAlignment value) {
    if (!StoreChanged(FAlignment, value))
        return;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout value) {
    if (!StoreChanged(FLayout, value))
        return;
    Invalidate();
}

void TLabel::SetTransparent(bool value) {
    if (!StoreChanged(FTransparent, value))
        return;
    TControlStyle style = ControlStyle();
    SetControlStyle(value ? style.Exclude(TControlStyleKind::csOpaque)
                          : style.Include(TControlStyleKind::csOpaque));
    Invalidate();
}

void TLabel::SetWordWrap(bool value) {
    if (!StoreChanged(FWordWrap, value))
        return;
    AdjustBounds();
    Invalidate();
}

TPoint TLabel::TextExtent(int wrapWidth) {
    if (FLastMeasure && FLastMeasure->Caption == Caption() && FLastMeasure->WrapWidth == wrapWidth)
        return FLastMeasure->Extent;
    if (!FMeasure)
        FMeasure = GraphicsBackend().NewTextMeasure(*Font());
    FLastMeasure = TMeasure{Caption(), wrapWidth, FMeasure->Extent(MeasuredText(Caption()), wrapWidth)};
    return FLastMeasure->Extent;
}

bool TLabel::CanAutoSize(int& newWidth, int& newHeight) {
    // A wrap width of 0 means no wrapping, so a wrapped label that is 0 wide is measured at 1
    // instead of as one long line.
    const TPoint extent = TextExtent(FWordWrap ? std::max(1, newWidth) : 0);
    const TAlign align = Align();
    const bool keepWidth =
        FWordWrap || align == TAlign::alTop || align == TAlign::alBottom || align == TAlign::alClient;
    const bool keepHeight = align == TAlign::alLeft || align == TAlign::alRight || align == TAlign::alClient;
    if (!keepWidth)
        newWidth = extent.X;
    if (!keepHeight)
        newHeight = extent.Y;
    return true;
}

void TLabel::AdjustBounds() {
    if (!AutoSize() || IsLoading())
        return;
    int width = FWidth, height = FHeight;
    CanAutoSize(width, height);
    // With left 100, width 65 and a measured width of 40, a right-justified label moves to 100 +
    // 65 - 40 = 125, so its right edge stays at 165.
    const int left = FAlignment == TAlignment::taRightJustify ? FLeft + FWidth - width : FLeft;
    SetBounds(left, FTop, width, height);
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::TextChanged() {
    AdjustBounds();
    if (FFocusControl)
        FFocusControl->AccessibleChanged(TAccessibleChange::acName);
}

void TLabel::SetFocusControl(TWinControl* value) {
    if (value == FFocusControl)
        return;
    // Another label may have claimed the control since, so the link is cleared only while it still
    // points to this label.
    if (FFocusControl && FFocusControl->AccessibleLabel() == this)
        FFocusControl->SetAccessibleLabel(nullptr);
    FFocusControl = value;
    if (FFocusControl)
        FFocusControl->SetAccessibleLabel(this);
}

void TLabel::FontChanged() {
    // Both go before AdjustBounds: caption and wrap width are unchanged, so a kept answer would
    // still match and give the old font's extent.
    FMeasure.reset();
    FLastMeasure.reset();
    AdjustBounds();
    TGraphicControl::FontChanged();
}

void TLabel::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect area = ClientRect();
    if (!FTransparent) {
        canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(area);
    }
    canvas.Font()->Assign(*Font());
    if (!Enabled()) {
        // Disabled text is drawn embossed: a light copy one pixel down and right, then the shadow.
        canvas.Font()->SetColor(clBtnHighlight);
        canvas.TextInRect(Rect(area.Left + 1, area.Top + 1, area.Right + 1, area.Bottom + 1), Caption(),
                          FAlignment, FLayout, FWordWrap);
        canvas.Font()->SetColor(clBtnShadow);
    }
    canvas.TextInRect(area, Caption(), FAlignment, FLayout, FWordWrap);
}

} // namespace ui
