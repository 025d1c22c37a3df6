// The window that a control paints itself: painting through the control's peer, the mouse, the
// keys, the focus and the tab order, the pointer, and its being shown.

#include "FakePeer.h"
#include "NamedRow.h"
#include "NativeHandle.h"
#include "Pump.h"

#include "ui/core/CoreBackend.h"
#include "ui/core/NativeWindow.h"
#include "ui/win32/NativeWindow.h"
#include "ui/win32/WinApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace ui;
using testing::ElementsAre;

namespace {

// The colour GetPixel reads of a pixel of the layer's (0xAARRGGBB).
COLORREF ScreenColor(uint32_t pixel) {
    // A COLORREF keeps red in its low byte, so red and blue change places and the alpha is
    // dropped: 0xFF10E030 becomes 0x0030E010.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// Reads the window itself and not the peer's buffer, so it shows what really arrived there. The
// point is in client coordinates, and GetPixel gives CLR_INVALID for one outside the visible area.
COLORREF PixelOnScreen(HWND hwnd, int x, int y) {
    HDC dc = GetDC(hwnd);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return color;
}

// Shift held, as the thread's keyboard state tells it, while the object lives.
class ShiftHeld {
public:
    // The high bit of a key's state means that it is down. A WM_KEYDOWN sent by a test does not
    // carry Shift, so the state has to be set before the key is sent.
    ShiftHeld() { SetShift(0x80); }
    ~ShiftHeld() { SetShift(0); }

private:
    static void SetShift(BYTE state) {
        // SetKeyboardState replaces all 256 entries, so the present ones are read first and only
        // Shift's is changed.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = state;
        SetKeyboardState(keys);
    }
};

// A top-level surface, active, with three child surfaces in it, all shown and painted.
class SurfaceTest : public testing::Test {
protected:
    // The peers are declared before the windows that are given them. Members are destroyed in
    // reverse order, so the children go first, then Root, and the peers last.
    FakePeer RootPeer, PeerA, PeerB, PeerC;
    FakeAccessible Accessible;
    std::unique_ptr<TNativeWindow> Root, A, B, C;

    // Root comes first because the children are created in it. Tests count paints and move the
    // focus, so the first paints and the activation must be over before a test body starts. If
    // they do not come within the wait's bound, the fatal assertion keeps the body from running.
    void SetUp() override {
        Root = CoreBackend().NewSurface(RootPeer, Accessible, nullptr);
        Root->SetBounds(Bounds(100, 100, 300, 200));
        A = Child(PeerA, Bounds(10, 10, 100, 80));
        B = Child(PeerB, Bounds(120, 10, 50, 50));
        C = Child(PeerC, Bounds(180, 10, 50, 50));
        Root->SetVisible(true);
        SetForegroundWindow(HwndOf(*Root));
        ASSERT_TRUE(PumpUntil([&] {
            return !PeerA.Paints.empty() && !PeerB.Paints.empty() && !PeerC.Paints.empty() &&
                   GetActiveWindow() == HwndOf(*Root);
        }));
    }
    // Some tests send a button press without its release. A mouse capture left by one is let go
    // here, while the windows still exist.
    void TearDown() override { ReleaseCapture(); }

    std::unique_ptr<TNativeWindow> Child(FakePeer& peer, const TRect& bounds) {
        std::unique_ptr<TNativeWindow> child = CoreBackend().NewSurface(peer, Accessible, Root.get());
        child->SetBounds(bounds);
        child->SetVisible(true);
        return child;
    }
};

// Two invalidated rectangles must arrive as one paint that still lists both. The buffer covers
// their common bounds, (5, 5) to (70, 60), hence 65 by 55. The paints from SetUp are cleared
// first, and Update paints before it returns, so no messages need pumping.
TEST_F(SurfaceTest, PaintsExactlyTheInvalidatedAreaThroughThePeer) {
    PeerA.Paints.clear();
    RootPeer.Paints.clear();
    A->Invalidate(Rect(5, 5, 25, 20));
    A->Invalidate(Rect(50, 40, 70, 60));
    A->Update();
    ASSERT_EQ(PeerA.Paints.size(), 1u);
    EXPECT_THAT(PeerA.Paints[0].Rects, ElementsAre(Rect(5, 5, 25, 20), Rect(50, 40, 70, 60)));
    EXPECT_EQ(PeerA.Paints[0].BufferSize, (TPoint{65, 55})) << "the region's bounds";
    EXPECT_TRUE(RootPeer.Paints.empty()) << "the window around paints nothing of a child's";
}

TEST_F(SurfaceTest, InvalidateAllPaintsTheWholeClientArea) {
    PeerB.Paints.clear();
    B->InvalidateAll();
    B->Update();
    ASSERT_EQ(PeerB.Paints.size(), 1u);
    EXPECT_THAT(PeerB.Paints[0].Rects, ElementsAre(Rect(0, 0, 50, 50)));
}

// The peer's colour changes between the first paint and this one, so old and new pixels can be
// told apart. Right and bottom are exclusive: (24, 19) is the last pixel repainted and (25, 19)
// keeps the old colour.
TEST_F(SurfaceTest, ThePaintedPixelsLandOnTheWindowInsideTheAreaOnly) {
    const uint32_t before = PeerA.Color;
    PeerA.Color = 0xFF10E030;
    A->Invalidate(Rect(5, 5, 25, 20));
    A->Update();
    EXPECT_EQ(PixelOnScreen(HwndOf(*A), 5, 5), ScreenColor(PeerA.Color));
    EXPECT_EQ(PixelOnScreen(HwndOf(*A), 24, 19), ScreenColor(PeerA.Color));
    EXPECT_EQ(PixelOnScreen(HwndOf(*A), 25, 19), ScreenColor(before));
    EXPECT_EQ(PixelOnScreen(HwndOf(*A), 40, 40), ScreenColor(before));
}

// SetUp's showing is the first count. Hiding adds nothing, and showing again adds one.
TEST_F(SurfaceTest, TheWindowIsToldWhenShown) {
    EXPECT_EQ(PeerA.Shown, 1);
    A->SetVisible(false);
    A->SetVisible(true);
    EXPECT_EQ(PeerA.Shown, 2);
}

// Sent and Keys are what the window receives; Told is the call the peer must record for it.
struct MouseRow : TNamedRow {
    UINT Sent;
    WPARAM Keys;
    TMouseCall Told;
};

class SurfaceMouse : public SurfaceTest, public testing::WithParamInterface<MouseRow> {};

// SendMessageW runs the window procedure before it returns, so the record can be checked without
// pumping. It is cleared first because messages handled during SetUp would count too.
TEST_P(SurfaceMouse, MouseMessagesReachThePeer) {
    const MouseRow& row = GetParam();
    PeerA.Mouse.clear();
    SendMessageW(HwndOf(*A), row.Sent, row.Keys, MAKELPARAM(12, 34));
    EXPECT_THAT(PeerA.Mouse, ElementsAre(row.Told));
}

constexpr auto Left = TShiftKind::ssLeft;
constexpr auto Right = TShiftKind::ssRight;

// The MK_ flags must come back as the matching shift kinds, and the releases carry none. Only the
// right double click is told as another message than the one sent.
INSTANTIATE_TEST_SUITE_P(
    Surface, SurfaceMouse,
    testing::Values(MouseRow{{"LeftDownWithShift"},
                             WM_LBUTTONDOWN,
                             MK_LBUTTON | MK_SHIFT,
                             {WM_LBUTTONDOWN, TShiftState{Left, TShiftKind::ssShift}, {12, 34}}},
                    MouseRow{{"LeftUp"}, WM_LBUTTONUP, 0, {WM_LBUTTONUP, {}, {12, 34}}},
                    MouseRow{{"LeftDoubleClick"},
                             WM_LBUTTONDBLCLK,
                             MK_LBUTTON,
                             {WM_LBUTTONDBLCLK, TShiftState{Left}, {12, 34}}},
                    MouseRow{{"RightDownWithCtrl"},
                             WM_RBUTTONDOWN,
                             MK_RBUTTON | MK_CONTROL,
                             {WM_RBUTTONDOWN, TShiftState{Right, TShiftKind::ssCtrl}, {12, 34}}},
                    MouseRow{{"RightUp"}, WM_RBUTTONUP, 0, {WM_RBUTTONUP, {}, {12, 34}}},
                    MouseRow{{"RightDoubleClickIsAPress"},
                             WM_RBUTTONDBLCLK,
                             MK_RBUTTON,
                             {WM_RBUTTONDOWN, TShiftState{Right}, {12, 34}}},
                    MouseRow{{"MoveWithLeftHeld"},
                             WM_MOUSEMOVE,
                             MK_LBUTTON,
                             {WM_MOUSEMOVE, TShiftState{Left}, {12, 34}}}),
    RowName);

TEST_F(SurfaceTest, AMoveTellsWhereThePointerIs) {
    PeerA.Over.clear();
    SendMessageW(HwndOf(*A), WM_MOUSEMOVE, 0, MAKELPARAM(7, 9));
    EXPECT_THAT(PeerA.Over, ElementsAre(TPoint{7, 9}));
}

// This moves the real pointer, which takes screen coordinates, and the messages come through the
// queue, so each step is pumped for. The second point lies in B, a sibling, so the pointer leaves
// A without leaving Root.
TEST_F(SurfaceTest, ThePointerComesOverTheWindowAndLeavesIt) {
    const TPoint inside = A->ClientToScreen({20, 20});
    SetCursorPos(inside.X, inside.Y);
    ASSERT_TRUE(PumpUntil([&] { return !PeerA.Over.empty(); }));
    EXPECT_EQ(PeerA.Over.back(), (TPoint{20, 20}));
    EXPECT_EQ(PeerA.Left, 0);
    const TPoint inB = B->ClientToScreen({5, 5});
    SetCursorPos(inB.X, inB.Y);
    EXPECT_TRUE(PumpUntil([&] { return PeerA.Left == 1; }));
}

struct KeyRow : TNamedRow {
    WPARAM Key;
    bool Told; // the controls handle it
};

class SurfaceKeys : public SurfaceTest, public testing::WithParamInterface<KeyRow> {};

// Each test has a fresh fixture, so Keys starts empty. A key the controls do not handle must leave
// it empty, as the letter and F1 rows check. The last argument is a repeat count of 1.
TEST_P(SurfaceKeys, TheKeysTheControlsHandleReachThePeer) {
    const KeyRow& row = GetParam();
    SendMessageW(HwndOf(*A), WM_KEYDOWN, row.Key, 1);
    if (row.Told)
        EXPECT_THAT(PeerA.Keys, ElementsAre(row.Key));
    else
        EXPECT_TRUE(PeerA.Keys.empty());
}

INSTANTIATE_TEST_SUITE_P(Surface, SurfaceKeys,
                         testing::Values(KeyRow{{"Enter"}, VK_RETURN, true},
                                         KeyRow{{"Escape"}, VK_ESCAPE, true},
                                         KeyRow{{"Space"}, VK_SPACE, true}, KeyRow{{"Home"}, VK_HOME, true},
                                         KeyRow{{"End"}, VK_END, true}, KeyRow{{"Left"}, VK_LEFT, true},
                                         KeyRow{{"Up"}, VK_UP, true}, KeyRow{{"Right"}, VK_RIGHT, true},
                                         KeyRow{{"Down"}, VK_DOWN, true}, KeyRow{{"Letter"}, 'A', false},
                                         KeyRow{{"F1"}, VK_F1, false}),
                         RowName);

// SetFocus acts at once, so the records are read without pumping. Focus given by code is told as
// fwOther, which sets it apart from focus that came by Tab.
TEST_F(SurfaceTest, FocusMovesInAndOut) {
    A->SetFocus();
    EXPECT_TRUE(A->HasFocus());
    EXPECT_THAT(PeerA.FocusIns, ElementsAre(TFocusWay::fwOther));
    B->SetFocus();
    EXPECT_FALSE(A->HasFocus());
    EXPECT_TRUE(B->HasFocus());
    EXPECT_EQ(PeerA.FocusOuts, 1);
    EXPECT_THAT(PeerB.FocusIns, ElementsAre(TFocusWay::fwOther));
}

struct ClickRow : TNamedRow {
    TFocusPolicy Policy;
    bool TakesFocus;
};

class SurfaceClick : public SurfaceTest, public testing::WithParamInterface<ClickRow> {};

// C has the focus first, so B can only have it afterwards through the click.
TEST_P(SurfaceClick, AClickTakesTheFocusAsThePolicySays) {
    C->SetFocus();
    B->SetFocusPolicy(GetParam().Policy);
    SendMessageW(HwndOf(*B), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    EXPECT_EQ(B->HasFocus(), GetParam().TakesFocus);
}

INSTANTIATE_TEST_SUITE_P(Surface, SurfaceClick,
                         testing::Values(ClickRow{{"None"}, TFocusPolicy::fpNone, false},
                                         ClickRow{{"Click"}, TFocusPolicy::fpClick, true},
                                         ClickRow{{"TabAndClick"}, TFocusPolicy::fpTabAndClick, true}),
                         RowName);

// A and C are tab stops, B is not; the order is A, B, C.
class SurfaceTab : public SurfaceTest {
protected:
    // The policies need the windows, so the base SetUp runs first. B stands in the chain without
    // being a tab stop, so the tests show that it is passed over.
    void SetUp() override {
        SurfaceTest::SetUp();
        A->SetFocusPolicy(TFocusPolicy::fpTabAndClick);
        B->SetFocusPolicy(TFocusPolicy::fpClick);
        C->SetFocusPolicy(TFocusPolicy::fpTabAndClick);
        Root->SetTabChain({A.get(), B.get(), C.get()});
    }
    static void Tab(TNativeWindow& from) { SendMessageW(HwndOf(from), WM_KEYDOWN, VK_TAB, 1); }
};

// From A the chain passes B and reaches C; from C it wraps to A. A is therefore told twice:
// fwOther for the SetFocus call, then fwTab for the round trip.
TEST_F(SurfaceTab, TabGoesToTheNextTabStopAndComesRound) {
    A->SetFocus();
    Tab(*A);
    EXPECT_TRUE(C->HasFocus());
    EXPECT_THAT(PeerC.FocusIns, ElementsAre(TFocusWay::fwTab));
    Tab(*C);
    EXPECT_TRUE(A->HasFocus());
    EXPECT_THAT(PeerA.FocusIns, ElementsAre(TFocusWay::fwOther, TFocusWay::fwTab));
    EXPECT_TRUE(PeerB.FocusIns.empty());
}

// A is first in the chain, so going back wraps to its end, C. Shift must be held before the key is
// sent and is let go when the test ends.
TEST_F(SurfaceTab, ShiftTabGoesBack) {
    A->SetFocus();
    const ShiftHeld shift;
    Tab(*A);
    EXPECT_TRUE(C->HasFocus());
    EXPECT_THAT(PeerC.FocusIns, ElementsAre(TFocusWay::fwBacktab));
}

// With TabsInside set, the peer is asked once and the window keeps the focus, so the next stop
// hears nothing.
TEST_F(SurfaceTab, TheControlMovesAmongItsOwnStopsFirst) {
    A->SetFocus();
    PeerA.TabsInside = true;
    Tab(*A);
    EXPECT_EQ(PeerA.TabsAsked, 1);
    EXPECT_TRUE(A->HasFocus());
    EXPECT_TRUE(PeerC.FocusIns.empty());
}

// With C no longer a stop, the search from A wraps back to A. The focus never leaves, so no
// FocusOuts is counted, yet the peer is told fwTab again and can start from its first inner stop.
TEST_F(SurfaceTab, TabComingRoundToTheOnlyStopTabsIntoItAgain) {
    C->SetFocusPolicy(TFocusPolicy::fpNone);
    A->SetFocus();
    Tab(*A);
    EXPECT_TRUE(A->HasFocus());
    EXPECT_THAT(PeerA.FocusIns, ElementsAre(TFocusWay::fwOther, TFocusWay::fwTab));
    EXPECT_EQ(PeerA.FocusOuts, 0);
}

} // namespace
