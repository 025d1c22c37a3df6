#pragma once
// A Qt widget as the native window of a control: the window that the control paints itself (a
// Surface) or a Qt control that stands for one (a Host). The handle owns the widget: destroyed,
// it deletes the widget, unless Qt has already deleted it with its parent.

#include "ui/core/NativeWindow.h"
#include "ui/core/WindowPeer.h"

#include <QPointer>
#include <QWidget>

namespace ui::qt {

class NativeWidget : public virtual TNativeWindow {
public:
    // Ties the widget to the control's peer (PeerOf finds it from any widget inside).
    NativeWidget(QWidget* widget, TWindowPeer& peer);
    // A part of a control's window (a form's client area), which speaks for the control around it.
    explicit NativeWidget(QWidget* part);
    ~NativeWidget() override;
    NativeWidget(const NativeWidget&) = delete;
    NativeWidget& operator=(const NativeWidget&) = delete;

    QWidget* Widget() const { return FWidget; }

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font, bool followsParent) override;
    void SetParent(TNativeWindow* parent) override;
    void Raise() override;
    void Lower() override;
    TPoint ClientToScreen(TPoint p) const override;
    bool TakesFocusByItself() const override { return FTakesFocus; }
    void SetFocusPolicy(TFocusPolicy policy) override;
    bool HasFocus() const override;
    void SetFocus() override;
    void SetTabChain(const std::vector<TNativeWindow*>& chain) override;
    void Invalidate(const TRect& r) override;
    void InvalidateAll() override;
    void Update() override;
    void SetAccessibleText(const std::string& name, const std::string& description) override;
    void Announce(TAccessibleChange change) override;

private:
    QPointer<QWidget> FWidget;
    bool FTakesFocus;
};

// The widget of a native window the backend made, and of the client window inside it.
QWidget* WidgetOf(const TNativeWindow* window);
QWidget* ClientWidgetOf(const TNativeWindow* window);

} // namespace ui::qt
