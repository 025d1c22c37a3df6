/*
 * Keeps the installed graphics backend in one slot shared by all callers, and words the refusal of
 * oversized pictures.
 */
#include "ui/graphics/GraphicsBackend.h"

#include "ui/base/BackendSlot.h"

namespace ui {

namespace {

// constinit rules out dynamic initialisation, so the slot does not depend on the order of static
// constructors.
constinit TBackendSlot<TGraphicsBackend> Slot("graphics");

} // namespace

TGraphicsBackend& GraphicsBackend() {
    return Slot.Get();
}

void InstallGraphicsBackend(TGraphicsBackend* backend) {
    Slot.Install(backend);
}

std::string PictureTooLarge(int width, int height) {
    return "picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is larger than " + std::to_string(MaxPictureSide) + " x " +
           std::to_string(MaxPictureSide);
}

} // namespace ui
