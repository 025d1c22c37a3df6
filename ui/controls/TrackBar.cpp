/*
 * Keeps a slider's range and position and mirrors them in a native window. Program changes to
 * either go through SetParams, which clamps and updates the window, while the user's moves arrive
 * through SliderMoved. Both paths announce a new position to assistive technology first and then
 * call Changed. Look settings travel separately through ApplyLook.
 */
#include "ui/controls/TrackBar.h"

#include <algorithm>
#include <cmath>

namespace ui {

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 150, 45);
    SetTabStop(true);
}

std::unique_ptr<TNativeWindow> TTrackBar::CreateWindowHandle(TNativeWindow* parent) {
    return FWindow.Keep(ControlsBackend().NewTrackBar(*Peer(), *AccessibleSide(), parent,
                                                      [this](int position) { SliderMoved(position); }));
}

void TTrackBar::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyLook();
    ApplyParams();
}

void TTrackBar::SetMin(int value) {
    // Raising Max along with Min keeps min <= max, which the clamp in SetParams requires. With 0
    // to 10 and position 3, SetMin(20) gives 20 to 20 and position 20, and OnChange fires.
    SetParams(FPosition, value, std::max(value, FMax));
}

void TTrackBar::SetMax(int value) {
    SetParams(FPosition, std::min(value, FMin), value);
}

void TTrackBar::SetPosition(int value) {
    SetParams(value, FMin, FMax);
}

void TTrackBar::SetParams(int position, int min, int max) {
    position = std::clamp(position, min, max);
    const bool moved = position != FPosition;
    FMin = min;
    FMax = max;
    FPosition = position;
    // Runs even when the position stayed, since the range may have changed. The fields are already
    // set, so an OnChange handler reads the new values.
    ApplyParams();
    if (!moved)
        return;
    AccessibleChanged(TAccessibleChange::acValue);
    Changed();
}

// The window follows the program's values without reporting them back as the user's.
void TTrackBar::ApplyParams() {
    if (HandleAllocated())
        Window()->SetRange(FMin, FMax, FPosition);
}

void TTrackBar::SliderMoved(int value) {
    // The slider already stands at the value, so the window is not told again.
    if (!StoreChanged(FPosition, value))
        return;
    AccessibleChanged(TAccessibleChange::acValue);
    Changed();
}

void TTrackBar::SetAccessibleMeaning(std::function<double(int)> valueAt,
                                     std::function<int(double)> positionOf) {
    FValueAt = std::move(valueAt);
    FPositionOf = std::move(positionOf);
    // The position is the same, but the quantity it reads as may differ.
    AccessibleChanged(TAccessibleChange::acValue);
}

double TTrackBar::ValueAt(int position) const {
    return FValueAt ? FValueAt(position) : position;
}

std::optional<TAccessibleValue> TTrackBar::AccessibleValue() const {
    // The step is measured at the low end: with Min 0, LineSize 1 and no mapping it is 1.
    return TAccessibleValue{ValueAt(FPosition), ValueAt(FMin), ValueAt(FMax),
                            ValueAt(FMin + FLineSize) - ValueAt(FMin)};
}

void TTrackBar::SetAccessibleValue(double value) {
    // Without a mapping the value is rounded, 2.5 to 3, and SetPosition then clamps it to the
    // range.
    SetPosition(FPositionOf ? FPositionOf(value) : static_cast<int>(std::lround(value)));
}

void TTrackBar::Changed() {
    if (OnChange)
        OnChange(this);
}

void TTrackBar::SetLineSize(int value) {
    if (!StoreChanged(FLineSize, value))
        return;
    ApplyLook();
}

void TTrackBar::SetPageSize(int value) {
    if (!StoreChanged(FPageSize, value))
        return;
    ApplyLook();
}

void TTrackBar::SetFrequency(int value) {
    if (!StoreChanged(FFrequency, value))
        return;
    ApplyLook();
}

void TTrackBar::SetTickMarks(TTickMark value) {
    if (!StoreChanged(FTickMarks, value))
        return;
    ApplyLook();
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
    if (!StoreChanged(FOrientation, value))
        return;
    ApplyLook();
}

void TTrackBar::ApplyLook() {
    if (HandleAllocated())
        Window()->SetLook({FOrientation, FLineSize, FPageSize, FFrequency, FTickMarks});
}

} // namespace ui
