#pragma once
// How the platform loads the driver library and finds its exports, for DriverBinding.cpp alone:
// DriverLibrary.cpp with dlopen, DriverLibraryWin32.cpp with LoadLibraryExW.

namespace driverlink {

// Loads the driver library where DriverBinding.h says, with every reference resolved at once; null
// when none can be loaded. Shows no message. Nothing ever unloads it.
void* OpenDriverLibrary();

// The address of the export name in the library, or null when the library lacks it.
void* FindExport(void* library, const char* name);

} // namespace driverlink
