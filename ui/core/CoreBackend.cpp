#include "ui/core/CoreBackend.h"

#include "ui/base/Exception.h"

namespace ui {

namespace {

TCoreBackend* Installed = nullptr;

} // namespace

TCoreBackend& CoreBackend() {
    if (!Installed)
        throw EInvalidOperation("No core backend: ui::Start installs one");
    return *Installed;
}

bool CoreBackendInstalled() {
    return Installed != nullptr;
}

void InstallCoreBackend(TCoreBackend* backend) {
    Installed = backend;
}

} // namespace ui
