#include "ui/controls/ControlsBackend.h"

#include "ui/base/Exception.h"

namespace ui {

namespace {

TControlsBackend* Installed = nullptr;

} // namespace

TControlsBackend& ControlsBackend() {
    if (!Installed)
        throw EInvalidOperation("No controls backend: ui::Start installs one");
    return *Installed;
}

void InstallControlsBackend(TControlsBackend* backend) {
    Installed = backend;
}

} // namespace ui
