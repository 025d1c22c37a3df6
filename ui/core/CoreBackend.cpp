/*
 * Keeps the installed platform backend in one file-local slot, which the three free functions
 * read, test and fill.
 */
#include "ui/core/CoreBackend.h"

#include "ui/base/BackendSlot.h"

namespace ui {

namespace {

constinit TBackendSlot<TCoreBackend> Slot("core");

} // namespace

TCoreBackend& CoreBackend() {
    return Slot.Get();
}

bool CoreBackendInstalled() {
    return Slot.Installed();
}

void InstallCoreBackend(TCoreBackend* backend) {
    Slot.Install(backend);
}

} // namespace ui
