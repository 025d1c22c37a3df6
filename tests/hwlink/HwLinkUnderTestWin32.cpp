/*
 * Binds the library through the Windows loader and lists its exports from the image in memory. The
 * module handle is the address at which the image is mapped, so At turns any offset stored in the
 * image's headers into a pointer by adding it to the handle. ExportedNames follows those offsets
 * from the DOS header to the export tables.
 */
#include "HwLinkUnderTest.h"

#include <cstdlib>
#include <filesystem>
#include <windows.h>

void HwLinkUnderTest::SetVariable(const char* name, const std::string& value) {
    ::_putenv_s(name, value.c_str());
}

void* HwLinkUnderTest::Load() {
    // The absolute path names one file, so the loader does not search its folders for the library.
    const HMODULE library = ::LoadLibraryW(std::filesystem::absolute(HWLINK_LIBRARY).c_str());
    if (library == nullptr) {
        throw std::runtime_error("cannot load the stand-in: error " + std::to_string(::GetLastError()));
    }
    return reinterpret_cast<void*>(library);
}

void* HwLinkUnderTest::Address(const char* name) const {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(FHandle), name));
}

namespace {

template <typename T> const T* At(const void* module, DWORD offset) {
    return reinterpret_cast<const T*>(static_cast<const char*>(module) + offset);
}

} // namespace

// Read from the export table of the loaded library: every name in it, and for each export that has
// an ordinal alone, "#" and the ordinal, so that nothing exported escapes the comparison.
std::vector<std::string> HwLinkUnderTest::ExportedNames() const {
    const auto* headers = At<IMAGE_NT_HEADERS>(FHandle, At<IMAGE_DOS_HEADER>(FHandle, 0)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (directory.Size == 0) {
        return {};
    }
    const auto* table = At<IMAGE_EXPORT_DIRECTORY>(FHandle, directory.VirtualAddress);
    const auto* names = At<DWORD>(FHandle, table->AddressOfNames);
    const auto* nameOrdinals = At<WORD>(FHandle, table->AddressOfNameOrdinals);
    const auto* functions = At<DWORD>(FHandle, table->AddressOfFunctions);
    std::vector<std::string> exported;
    std::vector<bool> named(table->NumberOfFunctions, false);
    for (DWORD i = 0; i < table->NumberOfNames; ++i) {
        exported.emplace_back(At<char>(FHandle, names[i]));
        // The name's entry here is an index into functions, without Base added.
        named[nameOrdinals[i]] = true;
    }
    for (DWORD i = 0; i < table->NumberOfFunctions; ++i) {
        // A zero address marks an unused ordinal. With Base 1, an unnamed function at index 2 is
        // listed as "#3".
        if (!named[i] && functions[i] != 0) {
            exported.push_back("#" + std::to_string(table->Base + i));
        }
    }
    return exported;
}
