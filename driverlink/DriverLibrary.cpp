#include "driverlink/DriverLibrary.h"

#include <dlfcn.h>

namespace driverlink {

// Bound at once, so that a library that lacks what it needs fails here and not in a call; kept to
// itself, so that its names cannot stand in for anyone else's.
void* OpenDriverLibrary() {
    return ::dlopen("libhwlink.so", RTLD_NOW | RTLD_LOCAL);
}

void* FindExport(void* library, const char* name) {
    return ::dlsym(library, name);
}

} // namespace driverlink
