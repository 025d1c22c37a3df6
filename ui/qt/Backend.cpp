#include "ui/qt/Backend.h"

#include "ui/controls/ControlsBackend.h"
#include "ui/core/CoreBackend.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/qt/ControlsService.h"
#include "ui/qt/CoreService.h"
#include "ui/qt/GraphicsService.h"
#include "ui/util/NumberFormat.h"

#include <QLocale>

namespace ui::qt {

namespace {

// A separator that is not one plain character (a locale's may be any) stays the point.
char UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
}

} // namespace

void InstallBackend() {
    static GraphicsService graphics;
    InstallGraphicsBackend(&graphics);
    static CoreService core;
    InstallCoreBackend(&core);
    static ControlsService controls;
    InstallControlsBackend(&controls);
    SetUserDecimalSeparator(UserDecimalSeparator());
}

} // namespace ui::qt
