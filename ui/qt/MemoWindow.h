#pragma once
// A box of plain text on Qt: a QPlainTextEdit, in which Tab moves the focus on.

#include "ui/controls/ControlsBackend.h"
#include "ui/qt/NativeWidget.h"

#include <QPlainTextEdit>

namespace ui::qt {

class MemoWindow : public TMemoWindow, public NativeWidget {
public:
    MemoWindow(TWindowPeer& peer, QWidget* parent, std::function<void(const std::string& text)> edited);
    void ShowText(const std::string& text) override;
    void SetOptions(const TTextBoxOptions& options, bool readOnly) override;
    int ScrollPosition() const override;
    void SetScrollPosition(int position) override;

private:
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(Widget()); }
};

} // namespace ui::qt
