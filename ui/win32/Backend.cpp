#include "ui/win32/Backend.h"

#include "ui/controls/ControlsBackend.h"
#include "ui/core/CoreBackend.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/util/NumberFormat.h"
#include "ui/win32/ControlsService.h"
#include "ui/win32/CoreService.h"
#include "ui/win32/GraphicsService.h"
#include "ui/win32/WinApi.h"

namespace ui::win32 {

namespace {

// The user's decimal separator from the regional settings; one that is not one plain character
// stays the point.
char UserDecimalSeparator() {
    wchar_t separator[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    return length == 2 && separator[0] < 128 ? static_cast<char>(separator[0]) : '.';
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

} // namespace ui::win32
