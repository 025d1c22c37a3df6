#include "hwlink/TraceFile.h"

#include "hwlink/Win32Text.h"

#include <system_error>
#include <windows.h>

namespace hwlink {

namespace {

HANDLE HandleOf(TTraceFile file) {
    return reinterpret_cast<HANDLE>(file);
}

} // namespace

// FILE_APPEND_DATA alone makes every write go to the end of the file, as O_APPEND does. Opening a
// pipe or a device does not block either, and GetFileType then tells it from a file on disk. The
// handle is not inherited by child processes.
TTraceFile OpenTraceFile(const std::string& path, std::string& problem) {
    const HANDLE file = ::CreateFileW(Utf16(path).c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        problem = std::system_category().message(static_cast<int>(::GetLastError()));
        return NoTraceFile;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        problem = NotARegularFile;
        return NoTraceFile;
    }
    return reinterpret_cast<TTraceFile>(file);
}

void AppendToTraceFile(TTraceFile file, std::string_view text) {
    while (!text.empty()) {
        DWORD written = 0;
        if (!::WriteFile(HandleOf(file), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
            written == 0)
            return;
        text.remove_prefix(written);
    }
}

void CloseTraceFile(TTraceFile file) {
    ::CloseHandle(HandleOf(file));
}

} // namespace hwlink
