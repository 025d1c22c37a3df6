#include "ui/Registration.h"

namespace ui {

void RegisterStandardControls() {}

} // namespace ui
