#pragma once
// A caption without a window of its own: its parent paints it. It draws its text in its
// font, aligned and laid out in its area, with '&' marking the accelerator character, over
// its colour unless it is transparent; with AutoSize on it takes the size of its text.

#include "ui/core/GraphicControl.h"

#include <memory>
#include <optional>

namespace ui {

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;
    UI_CLASS(TLabel, TGraphicControl)

    // Each setter repaints on a change; those that change the text's extent resize first.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    // Keeps the width that an alignment to the top or bottom edge gives, and the height
    // that one to the left or right edge gives; a wrapped text keeps its width.
    bool CanAutoSize(int& newWidth, int& newHeight) override;
    void Loaded() override;
    // The extent of the caption, wrapped at wrapWidth when that is positive. A label that
    // shows a value measures on every change of it, so the last answer is kept.
    TPoint TextExtent(int wrapWidth);

    // The control that the label stands for: its caption names that control.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arLabel; }

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    std::string DefaultAccessibleName() const override { return SpokenCaption(Caption()); }

private:
    // Resizes to the text when AutoSize is on; a right-aligned label keeps its right edge.
    void AdjustBounds();

    struct TMeasure {
        std::string Caption;
        int WrapWidth = 0;
        TPoint Extent;
    };
    std::unique_ptr<TTextMeasure> FMeasure; // of Font; made when first needed
    std::optional<TMeasure> FLastMeasure;

    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FTransparent = false;
    bool FWordWrap = false;
    TRef<TWinControl> FFocusControl;
};

} // namespace ui
