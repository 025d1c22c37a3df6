#pragma once
// What the core part asks of the platform besides the windows of controls (NativeWindow.h): the
// application's event loop and its idle moments, work posted to run once the events being handled
// are done, timers, modal message boxes and the save dialog, the screen and the pointer, the
// program's icon, and the system's colours. A backend implements it, and ui::Start installs it
// before the application starts.

#include "ui/base/Accessibility.h"
#include "ui/base/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ui {

class TAccessiblePeer;
class TFormWindow;
class TNativeWindow;
class TWindowPeer;
struct TFileType;
struct TSaveChoice;

// What the platform's event loop tells the application.
class TApplicationEvents {
public:
    // The event loop has nothing left to do and is about to wait.
    virtual void Idle() = 0;
    // The system's colours (the desktop's palette) changed.
    virtual void SystemColorsChanged() = 0;

protected:
    ~TApplicationEvents() = default;
};

// Timers of one owner, each by a number of the owner's: each tick calls the owner's handler with
// that number, on the user-interface thread, through the ordinary event loop.
class TTimers {
public:
    // Stops every timer.
    virtual ~TTimers() = default;
    // Starts timer id with the period, or starts it anew; false when the system cannot give one.
    virtual bool Start(uintptr_t id, int periodMs) = 0;
    // Stops timer id; nothing when it does not run.
    virtual void Stop(uintptr_t id) = 0;
    virtual bool Running(uintptr_t id) const = 0;
};

class TCoreBackend {
public:
    // Starts the platform's application, which reports to events; argc stays referenced while it
    // lives.
    virtual void Start(int& argc, char** argv, TApplicationEvents& events) = 0;
    virtual bool Started() const = 0;
    // Runs the event loop until Quit.
    virtual void Run() = 0;
    virtual void Quit() = 0;
    // Handles every pending event, then returns.
    virtual void ProcessMessages() = 0;
    // Runs the task through the event loop, once the events being handled now are done.
    virtual void Post(std::function<void()> task) = 0;
    // Timers whose ticks go to tick, with the timer's number.
    virtual std::unique_ptr<TTimers> NewTimers(std::function<void(uintptr_t id)> tick) = 0;

    // A window that its control paints itself, in the client window of parent (nullptr: a
    // top-level one), reporting to peer and speaking for the control to assistive technology.
    virtual std::unique_ptr<TNativeWindow> NewSurface(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                      TNativeWindow* parent) = 0;
    // The top-level window of a form, hidden.
    virtual std::unique_ptr<TFormWindow> NewFormWindow(TWindowPeer& peer, TAccessiblePeer& accessible) = 0;
    // A graphic control speaks through what the backend makes for it: what changed of it or of
    // one of its items, and that it is gone.
    virtual void AnnounceGraphic(TAccessiblePeer& graphic, TAccessibleChange change) = 0;
    virtual void AnnounceGraphicItem(TAccessiblePeer& graphic, int index) = 0;
    virtual void ForgetGraphic(TAccessiblePeer& graphic) = 0;

    // A modal box over the active window with the text, the caption and the buttons and icon that
    // the MB_ flags ask for (TApplication); answers the ID of the button pressed.
    virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
    // The desktop's dialog that asks, over the active window, for the name of a file of one of the
    // types; an empty name when the user cancels.
    virtual TSaveChoice AskSaveFileName(const std::string& caption, const std::vector<TFileType>& types) = 0;

    // The size of the primary screen, and where the pointer is, in screen coordinates.
    virtual TPoint ScreenSize() const = 0;
    virtual TPoint CursorPos() const = 0;
    // The platform's toolkit and its version, as the About box names it ("Qt 6.4.2").
    virtual std::string Toolkit() const = 0;
    // Every window shows the icon drawn from the SVG picture; throws EInvalidGraphic when it is
    // no picture.
    virtual void SetIcon(std::span<const unsigned char> svg) = 0;

protected:
    ~TCoreBackend() = default;
};

// The backend that ui::Start installed; throws EInvalidOperation before then.
TCoreBackend& CoreBackend();
bool CoreBackendInstalled();
void InstallCoreBackend(TCoreBackend* backend);

} // namespace ui
