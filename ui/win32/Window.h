#pragma once
// A window of the system's and the object that handles its messages. The backend's own windows are
// of one window class, whose procedure finds the object (GWLP_USERDATA) and hands it each message;
// a window of one of the system's classes (a button, an edit field) is subclassed, and what its
// object leaves alone goes on to the class's own procedure. Destroying the object destroys the
// window, unless the window has gone already (with its parent).

#include "ui/win32/WinApi.h"

namespace ui::win32 {

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Hwnd() const { return FHwnd; }
    // The object of a window of the backend's, or nullptr.
    static Window* Of(HWND hwnd);

protected:
    // Makes a window of the backend's class for this object; throws EOutOfResources when the system
    // gives none (under Wine: when there is no display).
    void Create(DWORD exStyle, DWORD style, HWND parent, const wchar_t* caption = L"");
    // Takes over the messages of a window of another class, made already.
    void Subclass(HWND hwnd);
    void Destroy();

    // One message; what an override leaves alone goes to Default.
    virtual LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window class's own handling of the message.
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window is gone (destroyed with its parent, or by the system); the object stays.
    virtual void Destroyed() {}

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Attach(HWND hwnd);
    void Detach();

    HWND FHwnd = nullptr;
    WNDPROC FOriginal = nullptr; // the class's procedure of a subclassed window
};

// The name of the backend's window class, which Create registers the first time.
const wchar_t* WindowClassName();

} // namespace ui::win32
