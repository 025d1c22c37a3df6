#pragma once
// The run-time binding of the driver library, for a program that starts and works without it:
// the library is loaded only when LoadDriverLibrary is called, and its exports are reached
// through the entry points below, never through a link made when the program loads.

#include "driverlink/HwLink.h"

namespace driverlink {

// One entry point for each export of the driver library, bearing the export's name and its
// pointer type (TGetNumCards and so on, calling convention included): null until a binding finds
// that name, and never called while null.
#define HWLINK_EXPORT(name, parameters) extern T##name name;
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT

// True exactly when the last binding found every export.
extern bool DriverAvailable;

// Binds the driver library: once DriverAvailable is true, does nothing at all. Otherwise loads it
// from where the platform keeps a program's libraries, and never from the current folder, where a
// stranger's file could lie in wait:
//   Linux    libhwlink.so by its bare file name: the program's run path, LD_LIBRARY_PATH and the
//            system's library folders are searched.
//   Windows  HWLINK.dll from the program's own folder, System32 and the folders that the process
//            added; a bare-name LoadLibrary would search the current folder too.
// When it cannot be loaded, nothing changes. When it is, every export is
// looked up in the order of the list, each entry point takes what was found (null for a name
// that is missing) and DriverAvailable tells whether all were found. Shows no message either
// way. The library, once loaded, stays until the process ends. Called on the user-interface
// thread only; nothing is locked.
//
//   state                          LoadDriverLibrary finds               next state
//   unbound (DriverAvailable off)  no loadable library                   unbound, nothing changed
//   unbound                        the library, lacking some names       unbound, the names found bound
//   unbound                        the library with every name           bound (DriverAvailable on)
//   bound                          (looks for nothing)                   bound, for the process's life
void LoadDriverLibrary();

} // namespace driverlink
