// A stranger's libhwlink.so, left in the folder that a program is started from. It exports none
// of the driver's names: the moment a loader runs its code, it says so on standard error.

#include <cstdio>

namespace {

[[gnu::constructor]] void Announce() {
    std::fputs("a stranger's libhwlink.so runs its code\n", stderr);
}

} // namespace
