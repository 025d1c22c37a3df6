#include "ui/graphics/GraphicsBackend.h"

#include "ui/base/Exception.h"

namespace ui {

namespace {

TGraphicsBackend* Installed = nullptr;

} // namespace

TGraphicsBackend& GraphicsBackend() {
    if (!Installed)
        throw EInvalidOperation("No graphics backend: ui::Start installs one");
    return *Installed;
}

void InstallGraphicsBackend(TGraphicsBackend* backend) {
    Installed = backend;
}

} // namespace ui
