#include "driverlink/DriverBinding.h"

#include "driverlink/DriverLibrary.h"

namespace driverlink {

#define HWLINK_EXPORT(name, parameters) T##name name = nullptr;
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT

bool DriverAvailable = false;

namespace {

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
    // The handle is not kept: nothing ever unloads the library.
    void* library = OpenDriverLibrary();
    if (!library)
        return;
    bool complete = true;
    for (const TEntryPoint& entry : EntryPoints) {
        void* address = FindExport(library, entry.Name);
        entry.Store(address);
        complete = complete && address != nullptr;
    }
    DriverAvailable = complete;
}

} // namespace driverlink
