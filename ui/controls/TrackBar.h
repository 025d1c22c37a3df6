#pragma once
// A slider between Min and Max with tick marks. OnChange fires on every change of
// Position, whatever made it: the mouse, a key, or the program.

#include "ui/controls/ControlsBackend.h"
#include "ui/controls/KindWindow.h"
#include "ui/core/WinControl.h"

#include <functional>
#include <memory>

namespace ui {

class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    UI_CLASS(TTrackBar, TWinControl)

    // Setting Min above Max moves Max up to it, and Max below Min moves Min down, so the
    // order in which a stored form sets them does not matter; Position is kept in range.
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Position() const { return FPosition; }
    void SetPosition(int value);
    // The step of the arrow keys, and of Page Up and Page Down.
    int LineSize() const { return FLineSize; }
    void SetLineSize(int value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int value);
    // A tick mark every Frequency positions.
    int Frequency() const { return FFrequency; }
    void SetFrequency(int value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark value);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation value);

    TNotifyEvent OnChange;

    // What a position stands for, as assistive technology reads and sets the slider: the
    // quantity at a position, and the position that sets a quantity. Without them, the position.
    void SetAccessibleMeaning(std::function<double(int)> valueAt, std::function<int(double)> positionOf);
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arSlider; }
    // The quantity at Position, between those at Min and Max, in steps of a line.
    std::optional<TAccessibleValue> AccessibleValue() const override;
    // Moves to the position of the quantity, which fires OnChange.
    void SetAccessibleValue(double value) override;

protected:
    // Fires OnChange.
    virtual void Changed();
    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;

private:
    TTrackBarWindow* Window() const { return FWindow.Of(*this); }
    void SetParams(int position, int min, int max);
    void ApplyParams();
    void ApplyLook();
    void SliderMoved(int value);
    double ValueAt(int position) const;

    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FLineSize = 1;
    int FPageSize = 2;
    int FFrequency = 1;
    TTickMark FTickMarks = TTickMark::tmBottomRight;
    TTrackBarOrientation FOrientation = TTrackBarOrientation::trHorizontal;
    std::function<double(int)> FValueAt;
    std::function<int(double)> FPositionOf;
    TKindWindow<TTrackBarWindow> FWindow;
};

} // namespace ui
