#include "ui/win32/ComApartment.h"

#include <objbase.h>

namespace ui::win32 {

ComApartment::ComApartment() {
    // S_FALSE (already entered) must be balanced too; RPC_E_CHANGED_MODE (a multithreaded
    // apartment) must not, and COM works there as well.
    FEntered = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ComApartment::~ComApartment() {
    if (FEntered)
        CoUninitialize();
}

void ComApartment::EnsureOnThisThread() {
    thread_local ComApartment apartment;
}

} // namespace ui::win32
