// Binds the driver library as Settings does, twice, and reports on standard output what the
// binding holds after each call:
//   call 1: available 0; missing WDGPet; cards 3
// "missing" lists the entry points still null ("none"); "cards" is what the bound GetNumCards
// answers ("none" when it is not bound). Before each call it writes "probe: call N" on standard
// error, where the loader's own trace (LD_DEBUG) goes too, so that the trace can be read call by call.

#include "driverlink/DriverBinding.h"

#include <cstdio>
#include <string>

namespace {

std::string MissingEntryPoints() {
    std::string names;
#define HWLINK_EXPORT(name, parameters)                                                                      \
    if (!driverlink::name)                                                                                   \
        names += std::string(names.empty() ? "" : " ") + #name;
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT
    return names.empty() ? "none" : names;
}

std::string Cards() {
    return driverlink::GetNumCards ? std::to_string(driverlink::GetNumCards()) : "none";
}

} // namespace

int main() {
    for (int call = 1; call <= 2; ++call) {
        std::fprintf(stderr, "probe: call %d\n", call);
        driverlink::LoadDriverLibrary();
        std::printf("call %d: available %d; missing %s; cards %s\n", call,
                    driverlink::DriverAvailable ? 1 : 0, MissingEntryPoints().c_str(), Cards().c_str());
    }
    return 0;
}
