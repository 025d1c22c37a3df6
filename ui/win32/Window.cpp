/*
 * Ties a system window to its object through GWLP_USERDATA and routes its messages. Create passes
 * the object in the creation parameters and Subclass stores it in a window made already; from then
 * on Procedure looks it up for each message, offers the message to ReflectToControl and then to
 * Handle, whose base version ends in Default. WM_NCDESTROY ends the tie, whoever destroyed the
 * window, so FHwnd is null from then on.
 */
#include "ui/win32/Window.h"

#include "ui/base/Exception.h"
#include "ui/win32/Guarded.h"
#include "ui/win32/Reflection.h"

namespace ui::win32 {

namespace {

// The program's icon: its resource 1 where it has one, else the system's default.
HICON ClassIcon() {
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    return icon ? icon : LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
}

// No background brush: the layer paints every pixel of its windows, and erasing first would flicker.
void RegisterWindowClass(WNDPROC procedure) {
    // The static runs the registration once per process; a failure is remembered too, so later
    // calls throw without trying again.
    static const bool registered = [procedure] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        // Without CS_DBLCLKS the system sends no double-click messages to windows of this class.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hIcon = ClassIcon();
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = WindowClassName();
        return RegisterClassExW(&wc) != 0;
    }();
    if (!registered)
        throw EOutOfResources("The window class cannot be registered");
}

// A window made by Create is first seen in WM_NCCREATE (not even the first message), whose
// creation parameters carry its object.
Window* Creating(HWND hwnd, UINT msg, LPARAM lParam) {
    if (msg != WM_NCCREATE)
        return nullptr;
    auto* window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    if (window)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    return window;
}

} // namespace

const wchar_t* WindowClassName() {
    return L"MxWindow";
}

Window::~Window() {
    Destroy();
}

Window* Window::Of(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    // Another window's user data may hold anything, so it is read as a Window only where the
    // procedure is this class's own.
    const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    if (procedure != Procedure)
        return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void Window::Create(DWORD exStyle, DWORD style, HWND parent, const wchar_t* caption) {
    RegisterWindowClass(&Window::Procedure);
    HWND hwnd =
        CreateWindowExW(exStyle, WindowClassName(), caption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd)
        throw EOutOfResources("The system gives no window");
}

void Window::Subclass(HWND hwnd) {
    // The object is stored before the procedure is swapped, so the first message that reaches
    // Procedure finds it.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    FOriginal = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::Procedure)));
    FHwnd = hwnd;
}

void Window::Destroy() {
    // DestroyWindow sends WM_NCDESTROY before it returns, and Detach then clears FHwnd, so a
    // second call does nothing.
    if (FHwnd)
        DestroyWindow(FHwnd);
}

void Window::Attach(HWND hwnd) {
    FHwnd = hwnd;
}

void Window::Detach() {
    SetWindowLongPtrW(FHwnd, GWLP_USERDATA, 0);
    // Only a subclassed window has a procedure to give back.
    if (FOriginal)
        SetWindowLongPtrW(FHwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FOriginal));
    FHwnd = nullptr;
    FOriginal = nullptr;
}

LRESULT Window::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    return Default(msg, wParam, lParam);
}

LRESULT Window::Default(UINT msg, WPARAM wParam, LPARAM lParam) {
    return FOriginal ? CallWindowProcW(FOriginal, FHwnd, msg, wParam, lParam)
                     : DefWindowProcW(FHwnd, msg, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* window = Creating(hwnd, msg, lParam);
    // Attaching during WM_NCCREATE gives Handle a valid Hwnd() for the creation messages, before
    // CreateWindowExW returns.
    if (window)
        window->Attach(hwnd);
    else
        window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE or after Detach have no object.
    if (!window)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        // The order matters: Default needs FHwnd and FOriginal, which Detach clears, and Destroyed
        // runs last, when the object no longer has a window. This message does not pass through
        // Handle.
        const LRESULT result = window->Default(msg, wParam, lParam);
        window->Detach();
        Guarded([&] { window->Destroyed(); });
        return result;
    }
    LRESULT result = 0;
    Guarded([&] {
        // A message that ReflectToControl takes is answered with the result it set, and Handle
        // does not see it.
        if (!ReflectToControl(msg, wParam, lParam, result))
            result = window->Handle(msg, wParam, lParam);
    });
    return result;
}

} // namespace ui::win32
