#pragma once
// The platform's window of a windowed control, as the layer sees it. A control asks the backend
// for one (TCoreBackend::NewSurface for a window that it paints itself; the standard controls ask
// for the platform's own kind), hands it its TWindowPeer side, to which the window reports, and
// reaches the window only through this. Destroying the handle destroys the platform's window.

#include "ui/base/Accessibility.h"
#include "ui/base/Types.h"
#include "ui/core/FormTypes.h"
#include "ui/core/MenuItem.h"
#include "ui/core/WindowPeer.h"

#include <string>
#include <vector>

namespace ui {

class TFont;

// How a window takes the keyboard focus: not at all (but from the program), by a click, or by a
// click and by Tab.
enum class TFocusPolicy { fpNone, fpClick, fpTabAndClick };

class TNativeWindow {
public:
    virtual ~TNativeWindow() = default;

    // Place and size in the client area of the parent's window.
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Whether the window is shown as far as it is concerned: it, and the windows it is in.
    virtual bool IsVisible() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The font of the text the platform draws in the window; one that follows its parent's
    // already has it.
    virtual void SetFont(const TFont& font, bool followsParent) = 0;
    // The window that holds the windows of child controls: the window itself but for a form's,
    // whose children go into its client area.
    virtual TNativeWindow& Client() { return *this; }
    // Moves the window into the client window of another (nullptr: none).
    virtual void SetParent(TNativeWindow* parent) = 0;
    // Above or below its siblings.
    virtual void Raise() = 0;
    virtual void Lower() = 0;
    virtual TPoint ClientToScreen(TPoint p) const = 0;

    // Whether the platform's window takes the focus by itself (an edit field, a button), as it
    // was made.
    virtual bool TakesFocusByItself() const = 0;
    virtual void SetFocusPolicy(TFocusPolicy policy) = 0;
    virtual bool HasFocus() const = 0;
    // Gives the window the focus; one in a window that is not active gets it when its window
    // becomes active.
    virtual void SetFocus() = 0;
    // The order in which Tab visits the windows, each after the one before it.
    virtual void SetTabChain(const std::vector<TNativeWindow*>& chain) = 0;

    // Paints the rectangle of the client area again later, or all of it; Update paints what is
    // pending in the window's top-level window now.
    virtual void Invalidate(const TRect& r) = 0;
    virtual void InvalidateAll() = 0;
    virtual void Update() = 0;

    // What assistive technology hears of the window: a window that speaks for its control asks
    // the control itself; a platform control is given the control's name and description.
    virtual void SetAccessibleText(const std::string& name, const std::string& description) = 0;
    virtual void Announce(TAccessibleChange change) = 0;
};

// The widths of the frame that the window manager puts around a window's client area.
struct TMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TMargins&) const = default;
};

// The top-level window of a form: a frame, a menu bar and the client area beneath it. Its place is
// its outer frame, whatever frame the window manager puts around it. It tells its form how its
// frame changed (TWindowPeer::FrameChanged); while the window returns from maximised, and where
// only the frame around a window that stands as placed is new, it says so, and the form places it
// again where it belongs.
class TFormWindow : public virtual TNativeWindow {
public:
    virtual void SetCaption(const std::string& caption) = 0;
    // The frame (a tool window's, a dialog's, none) and whether the window stays above others.
    virtual void SetStyle(TFormBorderStyle style, bool stayOnTop) = 0;
    // Shows the menu in the window's menu bar (nullptr: none), and follows a change of its tree,
    // which touches only the entry that changed.
    virtual void SetMenu(TMenu* menu) = 0;
    virtual void MenuChanged(TMenuChange change, TMenuItem* item) = 0;
    virtual int MenuBarHeight() const = 0;

    // The frame around the client area: the window manager's, or the one it will give the window.
    virtual TMargins FrameMargins() = 0;
    // The outer frame on the screen.
    virtual TRect OuterBounds() = 0;
    // Gives the window the client area inside outer; with byManager only its size, so that the
    // window manager places a window that was never placed.
    virtual void SetOuterBounds(const TRect& outer, bool byManager) = 0;
    // How the frame changed since the window was last placed or told, as the window tells it when
    // it changes: for a form that has just placed the window, and follows what came of it.
    virtual TFrameChange FrameChange() = 0;
    // The smallest outer size the user can give the window; 0 is no limit.
    virtual void SetMinimumOuterSize(TPoint size) = 0;
    // The size of the client area of a window that is shown.
    virtual TPoint ClientSize() const = 0;

    virtual TWindowState State() const = 0;
    // Shows the window in the state: a window to be maximised is shown in its normal place first,
    // so that the window manager knows where it goes back to.
    virtual void Show(TWindowState state) = 0;
    // Brings the window to the front and activates it; whether it is the active window.
    virtual void Activate() = 0;
    virtual bool IsActive() const = 0;
    // Gives the window system's window and its memory back; showing the window makes them anew.
    virtual void ReleaseWindow() = 0;
};

} // namespace ui
