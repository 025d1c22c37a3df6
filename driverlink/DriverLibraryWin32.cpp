#include "driverlink/DriverLibrary.h"

#include <windows.h>

namespace driverlink {

// The program's folder, System32 and the folders that the process added, and never the current one.
// A file there that is no library for this machine would make Windows ask the user about it; the
// binding shows no message, so the error mode keeps Windows quiet for this thread while it loads.
void* OpenDriverLibrary() {
    DWORD previousMode = 0;
    ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    const HMODULE library = ::LoadLibraryExW(L"HWLINK.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    ::SetThreadErrorMode(previousMode, nullptr);
    return reinterpret_cast<void*>(library);
}

void* FindExport(void* library, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

} // namespace driverlink
