#pragma once

namespace setupctrls {

// Registers the setup controls and their published properties for stored forms.
void RegisterSetupCtrls();

} // namespace setupctrls
