#include "ui/win32/CoreService.h"

#include "ui/base/Exception.h"
#include "ui/core/SaveDialog.h"
#include "ui/win32/FormKeys.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Guarded.h"
#include "ui/win32/PostedTasks.h"
#include "ui/win32/Surface.h"
#include "ui/win32/Timers.h"
#include "ui/win32/WideText.h"
#include "ui/win32/WinApi.h"

#include <commctrl.h>
#include <commdlg.h>

namespace ui::win32 {

namespace {

// Takes the message off the queue and hands it to its window, unless its form answers it; false for
// WM_QUIT.
bool Deliver(MSG& msg) {
    if (msg.message == WM_QUIT)
        return false;
    bool taken = false;
    Guarded([&] { taken = TakeFormKey(msg); });
    if (taken)
        return true;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

// The filter of the save dialog: pairs of a name and a pattern, each ended by a null, the list by a
// second one.
std::wstring Filter(const std::vector<TFileType>& types) {
    std::wstring filter;
    for (const TFileType& type : types) {
        filter += ToWide(type.Name + " (*." + type.Suffix + ")");
        filter += L'\0';
        filter += ToWide("*." + type.Suffix);
        filter += L'\0';
    }
    filter += L'\0';
    return filter;
}

// The version the system reports of itself: GetVersionEx answers what the program's manifest says
// it knows of, RtlGetVersion what the system is.
std::string SystemVersion() {
    using TRtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const FARPROC procedure = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    if (!procedure || reinterpret_cast<TRtlGetVersion>(reinterpret_cast<void (*)()>(procedure))(&info) != 0)
        return {};
    return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion);
}

} // namespace

CoreService::CoreService() = default;
CoreService::~CoreService() = default;

void CoreService::Start(int&, char**, TApplicationEvents& events) {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    FEvents = &events;
    FTasks = std::make_unique<PostedTasks>([this] { FEvents->SystemColorsChanged(); });
}

bool CoreService::Started() const {
    return FTasks != nullptr;
}

// The application is idle when the queue is empty, before GetMessage waits; WM_PAINT and WM_TIMER
// count as pending, as the system makes them when the queue is otherwise empty.
void CoreService::Run() {
    MSG msg;
    for (;;) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
            Guarded([&] { FEvents->Idle(); });
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0 || !Deliver(msg))
            return;
    }
}

void CoreService::Quit() {
    PostQuitMessage(0);
}

// WM_QUIT goes back on the queue for the loop that Run keeps.
void CoreService::ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!Deliver(msg)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
    }
}

void CoreService::Post(std::function<void()> task) {
    if (!FTasks)
        throw EInvalidOperation("Work is posted before the application has started");
    FTasks->Post(std::move(task));
}

std::unique_ptr<TTimers> CoreService::NewTimers(std::function<void(uintptr_t id)> tick) {
    return std::make_unique<Timers>(std::move(tick));
}

// The accessible side waits for the backend's accessible objects (see AnnounceGraphic).
std::unique_ptr<TNativeWindow> CoreService::NewSurface(TWindowPeer& peer, TAccessiblePeer&,
                                                       TNativeWindow* parent) {
    return std::make_unique<Surface>(peer, ClientHwndOf(parent));
}

std::unique_ptr<TFormWindow> CoreService::NewFormWindow(TWindowPeer& peer, TAccessiblePeer&) {
    return std::make_unique<FormWindow>(peer);
}

// Graphic controls are not told to assistive technology yet: the backend's accessibility comes
// with the accessible objects of its windows.
void CoreService::AnnounceGraphic(TAccessiblePeer&, TAccessibleChange) {}
void CoreService::AnnounceGraphicItem(TAccessiblePeer&, int) {}
void CoreService::ForgetGraphic(TAccessiblePeer&) {}

// The layer's flags are the system's MB_ values.
int CoreService::MessageBox(const std::string& text, const std::string& caption, int flags) {
    return MessageBoxW(GetActiveWindow(), ToWide(text).c_str(), ToWide(caption).c_str(),
                       static_cast<UINT>(flags));
}

// With a default extension, the dialog adds the extension of the type chosen to a bare name.
TSaveChoice CoreService::AskSaveFileName(const std::string& caption, const std::vector<TFileType>& types) {
    const std::wstring filter = Filter(types);
    const std::wstring title = ToWide(caption);
    const std::wstring extension = types.empty() ? std::wstring() : ToWide(types.front().Suffix);
    std::wstring name(32768, L'\0');
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = types.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrTitle = title.c_str();
    ofn.lpstrDefExt = types.empty() ? nullptr : extension.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetSaveFileNameW(&ofn))
        return {};
    name.resize(wcslen(name.c_str()));
    return {FromWide(name), ofn.nFilterIndex > 0 ? ofn.nFilterIndex - 1 : 0};
}

TPoint CoreService::ScreenSize() const {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TPoint CoreService::CursorPos() const {
    POINT p = {};
    GetCursorPos(&p);
    return {p.x, p.y};
}

std::string CoreService::Toolkit() const {
    const std::string version = SystemVersion();
    return version.empty() ? "Windows" : "Windows " + version;
}

// The programs have no SVG renderer on Windows: their windows show the icon resource the program
// carries (the window class has it already), or the system's default.
void CoreService::SetIcon(std::span<const unsigned char>) {
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    if (icon && FTasks)
        SetClassLongPtrW(FTasks->Hwnd(), GCLP_HICON, reinterpret_cast<LONG_PTR>(icon));
}

} // namespace ui::win32
