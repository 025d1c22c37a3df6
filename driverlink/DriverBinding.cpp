#include "driverlink/DriverBinding.h"

#include <dlfcn.h>

namespace driverlink {

#define HWLINK_EXPORT(name, parameters) int32_t(*name) parameters = nullptr;
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT

bool DriverAvailable = false;

namespace {

constexpr const char* LibraryName = "libhwlink.so";

// An export's name and how to store its address in the entry point of that name.
struct TEntryPoint {
    const char* Name;
    void (*Store)(void* address);
};

constexpr TEntryPoint EntryPoints[] = {
#define HWLINK_EXPORT(name, parameters)                                                                      \
    {#name, [](void* address) {                                                                              \
         name = reinterpret_cast<decltype(name)>(address);                                                   \
     }},
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT
};

} // namespace

void LoadDriverLibrary() {
    if (DriverAvailable)
        return;
    // Bound at once, so that a library that lacks what it needs fails here and not in a call;
    // kept to itself, so that its names cannot stand in for anyone else's. The handle is not
    // kept: nothing ever unloads the library.
    void* library = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    bool complete = true;
    for (const TEntryPoint& entry : EntryPoints) {
        void* address = ::dlsym(library, entry.Name);
        entry.Store(address);
        complete = complete && address != nullptr;
    }
    DriverAvailable = complete;
}

} // namespace driverlink
