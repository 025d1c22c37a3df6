#pragma once
// What the window manager says about the frames it puts around top-level windows, through the
// extended window manager hints of X11: the frame it will give a window not shown yet, when
// asked, and the frame it gives it once shown. On a platform without a window manager that
// tells (Qt's off-screen platform, Wayland) there is nothing to ask, and windows have no frame.

#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>

namespace ui::qt::wm {

// The frame that the window manager will put around the window, asked before the window is
// shown and answered within a short wait; nothing where no window manager answers.
std::optional<QMargins> AskFrame(QWidget& window);
// The frame that the window manager has put around the window, as it last said; nothing where
// it does not say.
std::optional<QMargins> CurrentFrame(QWidget& window);
// Whether the window manager has the window in its normal state (neither maximised, minimised
// nor full screen), as it last said; a window it says nothing of is taken as normal.
bool InNormalState(QWidget& window);
// Whether the window manager tells the frames of windows (else Qt's platform knows what frames
// there are). Asked once, at the first question.
bool TellsFrames();

// The frame last seen around a window of the same kind (its flags' type and frameless hint).
std::optional<QMargins> LastFrame(Qt::WindowFlags kind);
void RememberFrame(Qt::WindowFlags kind, const QMargins& frame);

// Calls changed with the window whose frame the window manager has changed, from the event
// loop. Once per program; later calls replace the function.
void WatchFrames(std::function<void(QWidget*)> changed);

} // namespace ui::qt::wm
