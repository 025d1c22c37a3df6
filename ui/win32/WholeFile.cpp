#include "ui/win32/WholeFile.h"

#include "ui/base/Exception.h"
#include "ui/win32/WideText.h"

#include <windows.h>

namespace ui::win32 {

namespace {

// Writes the bytes into a new file; false when the file cannot be made or takes not all of them.
bool WriteNewFile(const std::wstring& path, std::span<const unsigned char> bytes) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size();
    return CloseHandle(file) && whole;
}

} // namespace

void CheckWritable(const std::string& path, const std::string& failure) {
    // The temporary file that WriteWholeFile writes first, made and removed at once.
    const std::wstring temporary = ToWide(path) + L".part";
    const bool made = WriteNewFile(temporary, {});
    DeleteFileW(temporary.c_str());
    if (!made)
        throw Exception(failure);
}

void WriteWholeFile(const std::string& path, std::span<const unsigned char> bytes,
                    const std::string& failure) {
    const std::wstring target = ToWide(path);
    const std::wstring temporary = target + L".part";
    if (!WriteNewFile(temporary, bytes) ||
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        throw Exception(failure);
    }
}

} // namespace ui::win32
