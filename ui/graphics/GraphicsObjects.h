#pragma once
// The pen, brush and font of a canvas or control. Each reports changes through OnChange,
// so that the control that holds it can repaint.

#include "ui/base/Object.h"
#include "ui/base/Types.h"
#include "ui/graphics/Colors.h"

#include <string>

namespace ui {

class TGraphicsObject : public TPersistent {
public:
    UI_CLASS(TGraphicsObject, TPersistent)
    TNotifyEvent OnChange;

protected:
    void Changed() {
        if (OnChange)
            OnChange(this);
    }
    // Stores the value and reports a change only when it differs.
    template <class T> void Update(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

class TPen : public TGraphicsObject {
public:
    UI_CLASS(TPen, TGraphicsObject)
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { Update(FColor, v); }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle v) { Update(FStyle, v); }
    int Width() const { return FWidth; }
    void SetWidth(int v) { Update(FWidth, v < 1 ? 1 : v); }
    void Assign(const TPen& other);

private:
    TColor FColor = clBlack;
    TPenStyle FStyle = TPenStyle::psSolid;
    int FWidth = 1;
};

enum class TBrushStyle { bsSolid, bsClear };

class TBrush : public TGraphicsObject {
public:
    UI_CLASS(TBrush, TGraphicsObject)
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { Update(FColor, v); }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle v) { Update(FStyle, v); }
    void Assign(const TBrush& other);

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
};

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

class TFont : public TGraphicsObject {
public:
    UI_CLASS(TFont, TGraphicsObject)
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { Update(FName, v); }
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int v) { Update(FHeight, v); }
    // Points at 96 dots per inch.
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { Update(FColor, v); }
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles v) { Update(FStyle, v); }
    int Charset() const { return FCharset; }
    void SetCharset(int v) { Update(FCharset, v); }
    void Assign(const TFont& other);
    bool operator==(const TFont& other) const;

private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
    int FCharset = 1;
};

} // namespace ui
