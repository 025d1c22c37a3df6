#pragma once
// The screen: its size, and the forms that exist.

#include "ui/core/Types.h"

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

    // Kept up to date by the forms.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void SetActiveForm(TCustomForm* form) { FActiveForm = form; }

private:
    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
};

extern TScreen* Screen;

} // namespace ui
