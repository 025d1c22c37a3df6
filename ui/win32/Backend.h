#pragma once
// The Windows backend: installs what it implements of the layer's platform interfaces, and tells
// the layer what it reads of the platform at the start (the user's decimal separator). ui::Start
// calls it before the application starts.

namespace ui::win32 {

void InstallBackend();

} // namespace ui::win32
