/*
 * Stores a panel's values and, only when one really changes, has the owning bar resend all its
 * panels to the window.
 */
#include "ui/controls/StatusPanel.h"

#include "ui/base/Types.h"
#include "ui/controls/StatusBar.h"

namespace ui {

void TStatusPanel::SetText(const std::string& value) {
    if (StoreChanged(FText, value))
        FBar.ApplyPanels();
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
    if (StoreChanged(FBevel, value))
        FBar.ApplyPanels();
}

void TStatusPanel::SetWidth(int value) {
    if (StoreChanged(FWidth, value))
        FBar.ApplyPanels();
}

} // namespace ui
