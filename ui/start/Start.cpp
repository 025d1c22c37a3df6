#include "ui/start/Start.h"

#include "ui/controls/Registration.h"
#include "ui/core/Application.h"
#include "ui/forms/Registration.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/qt/GraphicsService.h"

namespace ui {

void Start(int& argc, char** argv) {
    static qt::GraphicsService graphics;
    InstallGraphicsBackend(&graphics);
    RegisterCoreClasses();
    RegisterStandardControls();
    Application->Initialize(argc, argv);
}

} // namespace ui
