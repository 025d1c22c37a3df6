/*
 * Brings the layer up in a fixed order: platform backend, then class registration, and the
 * application's own initialization last.
 */
#include "ui/start/Start.h"

#include "ui/controls/Registration.h"
#include "ui/core/Application.h"
#include "ui/forms/Registration.h"
#include "ui/start/PlatformBackend.h"

namespace ui {

void Start(int& argc, char** argv) {
    platform::InstallBackend();
    RegisterCoreClasses();
    RegisterStandardControls();
    Application->Initialize(argc, argv);
}

} // namespace ui
