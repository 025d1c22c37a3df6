#pragma once
// The screen: its size, the forms that exist, and the pointer over them.

#include "ui/core/PointerTracker.h"

#include "ui/base/Types.h"

#include <cstddef>
#include <vector>

namespace ui {

class TCustomForm;

class TScreen {
public:
    // The size of the primary screen in pixels.
    int Width() const;
    int Height() const;
    // Where the pointer is, in screen coordinates.
    TPoint CursorPos() const;
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int index) const { return FForms.at(static_cast<size_t>(index)); }
    TCustomForm* ActiveForm() const { return FActiveForm; }
    // The control under the pointer and the mouse capture, in every window.
    TPointerTracker& Pointer() { return FPointer; }

    // Kept up to date by the forms.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void SetActiveForm(TCustomForm* form) { FActiveForm = form; }

private:
    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
    TPointerTracker FPointer;
};

extern TScreen* Screen;

} // namespace ui
