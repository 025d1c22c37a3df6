#include "ui/core/Screen.h"

#include "ui/core/Application.h"
#include "ui/core/CoreBackend.h"

#include <algorithm>

namespace ui {

// Never destroyed: forms that outlive static destruction order still report to it.
TScreen* Screen = new TScreen;

// No screen before the application has started.
int TScreen::Width() const {
    return Application->Initialized() ? CoreBackend().ScreenSize().X : 0;
}

int TScreen::Height() const {
    return Application->Initialized() ? CoreBackend().ScreenSize().Y : 0;
}

TPoint TScreen::CursorPos() const {
    return CoreBackend().CursorPos();
}

void TScreen::AddForm(TCustomForm* form) {
    FForms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
    std::erase(FForms, form);
    if (FActiveForm == form)
        FActiveForm = nullptr;
}

} // namespace ui
