#pragma once
// A box that shows rich text. The control keeps the document; its window, made now or later,
// shows it, in the control's colour, with the control's font wherever the document names
// none. Text is the document's plain text, and setting it shows plain text.
//
// Editing is not offered: the box always shows its document read-only, whatever ReadOnly
// says (the property is kept for forms that set it).

#include "ui/controls/ControlsBackend.h"
#include "ui/controls/Memo.h"
#include "ui/core/WinControl.h"

#include "ui/controls/KindWindow.h"
#include "ui/richtext/RichDocument.h"
#include <memory>

#include <string>

namespace ui {

class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TComponent* AOwner);
    UI_CLASS(TRichEdit, TWinControl)

    // Reads rich text and shows it; malformed text shows what could be read.
    void LoadRichText(const std::string& rtf);
    const TRichDocument& Document() const { return FDocument; }

    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    // Long lines wrap at the right edge.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arText; }

protected:
    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    void ApplyDocument();
    void ApplyOptions();
    void ApplyColor();
    TRichEditWindow* Window() const { return FWindow.Of(*this); }

    TRichDocument FDocument;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    bool FWordWrap = true;
    bool FReadOnly = false;
    TKindWindow<TRichEditWindow> FWindow;
};

} // namespace ui
