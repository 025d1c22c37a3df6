#pragma once
// Puts a jumper on a parent the way a stored form does: orientation first, then the size
// that the orientation shows on screen, so the first paint keeps that size.

#include "SetupCtrls/Options/OptionTypes.h"
#include "ui/core/WinControl.h"

template <class J>
J* PlaceJumper(ui::TWinControl* parent, int frameWidth, int frameHeight,
               setupctrls::TOrientationType orientation = setupctrls::TOrientationType::otUp, int left = 10,
               int top = 10) {
    using enum setupctrls::TOrientationType;
    auto* jumper = new J(parent->Owner());
    jumper->SetParent(parent);
    jumper->SetOrientation(orientation);
    const bool vertical = orientation == otLeft || orientation == otRight;
    jumper->SetBounds(left, top, vertical ? frameHeight : frameWidth, vertical ? frameWidth : frameHeight);
    return jumper;
}

// The orientation that turns a turned drawing back to the horizontal.
inline setupctrls::TOrientationType Inverse(setupctrls::TOrientationType orientation) {
    using enum setupctrls::TOrientationType;
    return orientation == otLeft ? otRight : orientation == otRight ? otLeft : orientation;
}

inline ui::TRect Inflate(const ui::TRect& r, int by) {
    return ui::Rect(r.Left - by, r.Top - by, r.Right + by, r.Bottom + by);
}
