#pragma once
// A control with a window of its own, which holds child controls. A windowed control
// paints itself, then its graphic children in child order, into an off-screen 32-bit
// buffer, and puts the buffer on screen in one copy.

#include "ui/core/Control.h"
#include "ui/graphics/Canvas.h"

#include <memory>
#include <vector>

class QWidget;

namespace ui {

namespace qt {
class EventBridge;
}

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    // Destroys the child controls, whoever owns them, then the window.
    ~TWinControl() override;
    UI_CLASS(TWinControl, TControl)

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const;
    // Called by TControl::SetParent.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void SetChildOrder(TControl* control, int order);
    // The topmost visible graphic child at p (client coordinates), or nullptr.
    TControl* ControlAtPos(TPoint p, bool allowDisabled = false) const;

    // Repaints the area of the window later; Update paints what is pending at once.
    void InvalidateRect(const TRect& r);
    void Invalidate() override;
    void Update();
    // Places the children aligned to an edge or the client area.
    void AlignControls();

    TCanvas* Canvas() const { return FCanvas.get(); }
    // Whether the control is marked opaque: it covers its whole area when painting.
    bool Opaque() const { return ControlStyle().Contains(TControlStyleKind::csOpaque); }

    bool Focused() const;
    virtual bool CanFocus() const;
    void SetFocus();
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    TPoint ClientToScreen(TPoint p) const override;

    // Layer internals.
    bool HandleAllocated() const { return FWidget != nullptr; }
    QWidget* Widget() const { return FWidget; }
    // The widget into which child windows go.
    virtual QWidget* ClientWidget() const { return FWidget; }
    void CreateHandle();
    static TWinControl* FromWidget(const QWidget* widget);

protected:
    friend class qt::EventBridge;
    friend class TCustomForm;

    // Paints the control's own area on Canvas, after the layer has erased it with Color
    // unless the control is marked opaque.
    virtual void Paint();
    // Makes the window; the default is a window that the control paints itself.
    virtual QWidget* CreateWidget(QWidget* parentWidget);
    // Keeps the window in step after it is created or moved to another parent.
    virtual void UpdateWidget();
    void DestroyHandle();

    // Fire OnEnter and OnExit; the focus tracking of the form calls them.
    virtual void DoEnter();
    virtual void DoExit();

    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void ParentChanged() override;

    // Paints Paint and the graphic children into the buffer; the bridge then puts it on screen.
    void PaintBuffer(QImage& buffer, const TRect& dirty);
    void PaintControls(QImage& buffer, const TRect& dirty);

private:
    void ApplyGeometry();

    std::vector<TControl*> FControls;
    QWidget* FWidget = nullptr;
    std::unique_ptr<TCanvas> FCanvas;
    int FTabOrder = -1;
    bool FTabStop = false;
};

} // namespace ui
