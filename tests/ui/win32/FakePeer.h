/*
 * Most overrides append their arguments to a public vector or raise a public counter, which a test
 * reads directly after it has called the window or sent it a message. The records only grow here,
 * so a test that looks at one step alone has to clear them first. Two flags steer what goes back
 * to the backend: whether KeyDown zeroes the key, and what TabInside answers. The accessible half
 * keeps no record and answers with fixed, mostly empty values, enough to build a window with.
 */
#pragma once
// A control's side of its window that records what the backend tells it, and paints every pixel it
// is asked for in one colour.

#include "ui/base/Object.h"
#include "ui/base/Region.h"
#include "ui/core/AccessiblePeer.h"
#include "ui/core/WindowPeer.h"

#include <string>
#include <vector>

struct TMouseCall {
    uint32_t Msg;
    ui::TShiftState Shift;
    ui::TPoint P;
    // Compares all three members, so a recorded call can be matched against an expected one as a
    // whole.
    bool operator==(const TMouseCall&) const = default;
};

struct TPaintCall {
    // A copy, so the record stays good after the region handed to the paint call is gone.
    std::vector<ui::TRect> Rects; // the region's
    ui::TPoint BufferSize;
};

class FakePeer : public ui::TWindowPeer {
public:
    uint32_t Color = 0xFF204080; // the pixel it paints
    std::vector<TPaintCall> Paints;
    std::vector<TMouseCall> Mouse;
    std::vector<ui::TPoint> Over;
    int Left = 0;
    std::vector<ui::TFocusWay> FocusIns;
    int FocusOuts = 0;
    std::vector<uint16_t> Keys;
    // While true, KeyDown sets the caller's key to zero; while false the key goes back as it came.
    bool UsesKeys = true;
    bool TabsInside = false; // answer to TabInside
    int TabsAsked = 0;
    int Shown = 0;
    std::vector<ui::TFrameChange> Frames;
    std::vector<bool> Activations;
    int CloseRequests = 0;
    std::vector<bool> ShownChanges;

    // Fills the whole buffer, not just the region's rectangles, so the pixels cannot show which
    // part was asked for; that is read from Paints.
    void PaintWindow(ui::TPixelBuffer& target, const ui::TRegion& region) override {
        Paints.push_back({region.Rects(), {target.Width(), target.Height()}});
        target.Fill(Color);
    }
    ui::TOverlayArea GraphicChildrenArea(const ui::TRect&) const override { return {}; }
    void PaintGraphicChildren(ui::TPixelBuffer&, const ui::TRegion&) override {}
    void PointerOver(ui::TPoint p) override { Over.push_back(p); }
    void PointerLeft() override { ++Left; }
    void MouseInput(uint32_t msg, ui::TShiftState shift, ui::TPoint p) override {
        Mouse.push_back({msg, shift, p});
    }
    void FocusIn(ui::TFocusWay way) override { FocusIns.push_back(way); }
    void FocusOut() override { ++FocusOuts; }
    void KeyDown(uint16_t& key, ui::TShiftState) override {
        // Recorded before the key is zeroed, so Keys holds the value that arrived.
        Keys.push_back(key);
        if (UsesKeys)
            key = 0;
    }
    bool TabInside(bool) override {
        ++TabsAsked;
        return TabsInside;
    }
    void WindowShown() override { ++Shown; }
    void FrameChanged(ui::TFrameChange how) override { Frames.push_back(how); }
    void ActivationChanged(bool active) override { Activations.push_back(active); }
    void CloseRequested() override { ++CloseRequests; }
    void ShownChanged(bool shown) override { ShownChanges.push_back(shown); }
};

// The accessible side, which the backend does not read yet.
class FakeAccessible : public ui::TAccessiblePeer {
public:
    // The object lives inside this fake, so the reference is good only as long as the fake is.
    ui::TObject& AccessibleObject() override { return FObject; }
    ui::TAccessibleRole AccessibleRole() const override { return ui::TAccessibleRole::arClient; }
    std::string AccessibleName() const override { return {}; }
    std::string AccessibleDescription() const override { return {}; }
    ui::TAccessibleStates AccessibleStates() const override { return {}; }
    ui::TRect AccessibleBounds() const override { return {}; }
    std::vector<ui::TAccessibleChild> AccessibleChildren() const override { return {}; }
    ui::TNativeWindow* AccessibleParentWindow() const override { return nullptr; }
    std::optional<ui::TAccessibleChild> AccessibleLabelledBy() const override { return {}; }
    int AccessibleItemCount() const override { return 0; }
    ui::TAccessibleItem AccessibleItem(int) const override { return {}; }
    bool AccessiblePressable() const override { return false; }
    void AccessiblePress() override {}
    std::optional<ui::TAccessibleValue> AccessibleValue() const override { return {}; }
    void SetAccessibleValue(double) override {}

private:
    ui::TObject FObject;
};
