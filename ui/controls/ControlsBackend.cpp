/*
 * Keeps the installed controls backend in one constant-initialized slot, which is ready before any
 * dynamic initializer runs.
 */
#include "ui/controls/ControlsBackend.h"

#include "ui/base/BackendSlot.h"

namespace ui {

namespace {

constinit TBackendSlot<TControlsBackend> Slot("controls");

} // namespace

TControlsBackend& ControlsBackend() {
    return Slot.Get();
}

void InstallControlsBackend(TControlsBackend* backend) {
    Slot.Install(backend);
}

} // namespace ui
