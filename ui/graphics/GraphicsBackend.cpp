#include "ui/graphics/GraphicsBackend.h"

#include "ui/base/BackendSlot.h"

namespace ui {

namespace {

constinit TBackendSlot<TGraphicsBackend> Slot("graphics");

} // namespace

TGraphicsBackend& GraphicsBackend() {
    return Slot.Get();
}

void InstallGraphicsBackend(TGraphicsBackend* backend) {
    Slot.Install(backend);
}

} // namespace ui
