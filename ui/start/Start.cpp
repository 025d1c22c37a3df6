#include "ui/start/Start.h"

#include "ui/controls/Registration.h"
#include "ui/core/Application.h"
#include "ui/forms/Registration.h"
#include "ui/qt/Backend.h"

namespace ui {

void Start(int& argc, char** argv) {
    qt::InstallBackend();
    RegisterCoreClasses();
    RegisterStandardControls();
    Application->Initialize(argc, argv);
}

} // namespace ui
