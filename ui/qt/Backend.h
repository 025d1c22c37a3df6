#pragma once
// The Qt backend: installs what it implements of the layer's platform interfaces, and tells the
// layer what it reads of the platform at the start (the user's decimal separator). ui::Start
// calls it before the application starts.

namespace ui::qt {

void InstallBackend();

} // namespace ui::qt
