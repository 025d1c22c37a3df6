#pragma once
// A box of rich text on Qt: a read-only QTextEdit that shows the layer's document.

#include "ui/controls/ControlsBackend.h"
#include "ui/qt/NativeWidget.h"

#include <QTextEdit>

namespace ui::qt {

class RichEditWindow : public TRichEditWindow, public NativeWidget {
public:
    RichEditWindow(TWindowPeer& peer, QWidget* parent);
    void ShowDocument(const TRichDocument& document, const TFont& font, TColorScheme scheme) override;
    void SetOptions(const TTextBoxOptions& options) override;
    void SetColors(TColor background, TColor text) override;

private:
    QTextEdit* Edit() const { return static_cast<QTextEdit*>(Widget()); }
};

} // namespace ui::qt
