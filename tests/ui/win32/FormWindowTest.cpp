// The top-level window of a form: caption, frame and outer bounds, client area, minimum size, close,
// the states it is shown in, activation, its menu bar, and a window released and made anew.

#include "FakePeer.h"
#include "NamedRow.h"
#include "NativeHandle.h"
#include "Pump.h"

#include "ui/core/CoreBackend.h"
#include "ui/core/MenuItem.h"
#include "ui/core/NativeWindow.h"
#include "ui/win32/NativeWindow.h"
#include "ui/win32/WinApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ui;
using testing::ElementsAre;

namespace {

// The system's own view of the outer rectangle in screen coordinates, frame included, to hold
// against what the form says of itself. It stays all zero when the call fails.
TRect WindowRect(HWND hwnd) {
    RECT r = {};
    GetWindowRect(hwnd, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// Holds up to 255 characters and the terminator; a longer caption would come back cut.
std::wstring WindowText(HWND hwnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}

class FormWindowTest : public testing::Test {
protected:
    FakePeer Peer;
    FakeAccessible Accessible;
    // Declared after the two peers it is given, so it is destroyed before them: a call made while
    // the window goes down still finds them alive.
    std::unique_ptr<TFormWindow> Form = CoreBackend().NewFormWindow(Peer, Accessible);
    // Left, top, width and height, so the right edge is at 480 and the bottom edge at 380.
    const TRect Placed = Bounds(60, 70, 420, 310);

    // Asked anew at each use, because the handle changes when the form's window is released and
    // made again.
    HWND Hwnd() { return HwndOf(*Form); }
    // The bounds are set while the window is still hidden, and the pending messages are handled
    // before the test looks at the result.
    void ShowPlaced() {
        Form->SetOuterBounds(Placed, false);
        Form->Show(TWindowState::wsNormal);
        PumpPending();
    }
};

TEST_F(FormWindowTest, IsMadeHidden) {
    // The system's window exists from construction on, before any call to Show.
    ASSERT_NE(Hwnd(), nullptr);
    EXPECT_FALSE(Form->IsVisible());
}

TEST_F(FormWindowTest, ShowsTheCaption) {
    // The caption goes in as UTF-8, where the two bytes C3 A4 are one letter, and must come out of
    // the system as the single UTF-16 unit 00E4.
    Form->SetCaption("Messwerte \xc3\xa4");
    EXPECT_EQ(WindowText(Hwnd()), L"Messwerte \u00e4");
}

struct StyleRow : TNamedRow {
    TFormBorderStyle Style;
    bool Framed; // has a frame around the client area
};

class FormWindowStyle : public FormWindowTest, public testing::WithParamInterface<StyleRow> {};

TEST_P(FormWindowStyle, TheOuterBoundsAreTheFrameAndTheClientAreaIsInsideTheMargins) {
    Form->SetStyle(GetParam().Style, false);
    ShowPlaced();
    EXPECT_EQ(WindowRect(Hwnd()), Placed);
    EXPECT_EQ(Form->OuterBounds(), Placed);
    const TMargins m = Form->FrameMargins();
    // With margins of 8 at the left, right and bottom and 31 at the top, for example, the client
    // area would be 420 - 16 = 404 wide and 310 - 39 = 271 high.
    EXPECT_EQ(Form->ClientSize(),
              (TPoint{Placed.Width() - m.Left - m.Right, Placed.Height() - m.Top - m.Bottom}));
    EXPECT_EQ(m != TMargins{}, GetParam().Framed);
    EXPECT_EQ(Form->MenuBarHeight(), 0);
}

INSTANTIATE_TEST_SUITE_P(FormWindow, FormWindowStyle,
                         testing::Values(StyleRow{{"Sizeable"}, TFormBorderStyle::bsSizeable, true},
                                         StyleRow{{"Single"}, TFormBorderStyle::bsSingle, true},
                                         StyleRow{{"Dialog"}, TFormBorderStyle::bsDialog, true},
                                         StyleRow{{"ToolWindow"}, TFormBorderStyle::bsToolWindow, true},
                                         StyleRow{{"SizeToolWin"}, TFormBorderStyle::bsSizeToolWin, true},
                                         StyleRow{{"None"}, TFormBorderStyle::bsNone, false}),
                         RowName);

TEST_F(FormWindowTest, StaysOnTopWhenAsked) {
    // The border style is the same in both calls, so the topmost bit can only follow the second
    // argument.
    Form->SetStyle(TFormBorderStyle::bsSizeable, true);
    EXPECT_TRUE(GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    Form->SetStyle(TFormBorderStyle::bsSizeable, false);
    EXPECT_FALSE(GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(FormWindowTest, TheMinimumOuterSizeHolds) {
    Form->SetMinimumOuterSize({300, 250});
    // The message is sent directly, not caused by a resize, so the structure starts at zero and
    // the sizes found in it were written by the window's own handling.
    MINMAXINFO info = {};
    SendMessageW(Hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_GE(info.ptMinTrackSize.x, 300);
    EXPECT_GE(info.ptMinTrackSize.y, 250);
    // The minimum binds the program's own placing too: 100 x 100 is raised to 300 x 250, while the
    // corner stays at 10, 20.
    Form->SetOuterBounds(Bounds(10, 20, 100, 100), false);
    EXPECT_EQ(Form->OuterBounds(), Bounds(10, 20, 300, 250));
}

TEST_F(FormWindowTest, CloseAsksThePeerAndLeavesTheWindow) {
    ShowPlaced();
    // SendMessageW returns once the message is handled, so the checks need no pumping. The default
    // handling of WM_CLOSE would destroy the window; here the decision is left to the peer.
    SendMessageW(Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Peer.CloseRequests, 1);
    EXPECT_TRUE(IsWindow(Hwnd()));
    EXPECT_TRUE(Form->IsVisible());
}

TEST_F(FormWindowTest, ShowingAndHidingIsTold) {
    ShowPlaced();
    Form->SetVisible(false);
    // Exactly one entry for each change: the first comes from ShowPlaced, the second from hiding.
    EXPECT_THAT(Peer.ShownChanges, ElementsAre(true, false));
}

TEST_F(FormWindowTest, ShowsInEachStateAndReturnsToWhereItWasPlaced) {
    ShowPlaced();
    EXPECT_EQ(Form->State(), TWindowState::wsNormal);
    Form->Show(TWindowState::wsMaximized);
    EXPECT_EQ(Form->State(), TWindowState::wsMaximized);
    Form->Show(TWindowState::wsMinimized);
    EXPECT_EQ(Form->State(), TWindowState::wsMinimized);
    Form->Show(TWindowState::wsNormal);
    EXPECT_EQ(Form->State(), TWindowState::wsNormal);
    // Being maximized and then minimized must not overwrite the normal bounds, or the form would
    // come back with the size of the screen.
    EXPECT_EQ(Form->OuterBounds(), Placed);
    EXPECT_EQ(Form->FrameChange(), TFrameChange::fcAsPlaced);
}

TEST_F(FormWindowTest, AMoveThatTheProgramDidNotMakeIsToldAsMoved) {
    ShowPlaced();
    // Drops whatever showing the window recorded, so the checks below see only the two moves.
    Peer.Frames.clear();
    Form->SetOuterBounds(Bounds(80, 90, 420, 310), false);
    EXPECT_TRUE(Peer.Frames.empty()) << "the program's own placing is not told";
    // Goes past the form straight to the system, as a user's drag would. The size stays 420 x 310,
    // so the change is a move alone, and it is told before the call returns.
    SetWindowPos(Hwnd(), nullptr, 100, 120, 420, 310, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_THAT(Peer.Frames, ElementsAre(TFrameChange::fcMoved));
    EXPECT_EQ(Form->FrameChange(), TFrameChange::fcAsPlaced) << "the move has been taken";
}

TEST_F(FormWindowTest, ActivatingIsToldAndKnown) {
    ShowPlaced();
    Form->Activate();
    // Activation can depend on messages still in the queue, so they are pumped until the form
    // knows of it; without it the test ends here.
    ASSERT_TRUE(PumpUntil([&] { return Form->IsActive(); }));
    // Asks only that a true is among the entries, since showing the window may already have
    // activated it and the number of calls is not fixed.
    EXPECT_THAT(Peer.Activations, testing::Contains(true));
}

TEST_F(FormWindowTest, AReleasedWindowIsMadeAnewAsItWas) {
    Form->SetCaption("Kept");
    ShowPlaced();
    // Kept aside, because Hwnd() gives the new window after the next Show.
    const HWND before = Hwnd();
    Form->SetVisible(false);
    // The system's window is destroyed here, so the caption and bounds found after the next Show
    // can only come from what the form itself remembered.
    Form->ReleaseWindow();
    EXPECT_FALSE(IsWindow(before));
    Form->Show(TWindowState::wsNormal);
    ASSERT_NE(Hwnd(), nullptr);
    EXPECT_TRUE(Form->IsVisible());
    EXPECT_EQ(WindowText(Hwnd()), L"Kept");
    EXPECT_EQ(Form->OuterBounds(), Placed);
}

TEST_F(FormWindowTest, TheFocusComesBackToTheWindowThatHadItOnActivation) {
    FakePeer childPeer;
    // Declared after its peer and made inside the fixture's form, so it is destroyed before both.
    std::unique_ptr<TNativeWindow> child = CoreBackend().NewSurface(childPeer, Accessible, Form.get());
    child->SetBounds(Bounds(5, 5, 50, 50));
    child->SetVisible(true);
    ShowPlaced();
    Form->Activate();
    ASSERT_TRUE(PumpUntil([&] { return Form->IsActive(); }));
    // The child gets the focus while its form is active, so that losing it later is the other
    // form's doing.
    child->SetFocus();
    ASSERT_TRUE(child->HasFocus());

    FakePeer otherPeer;
    std::unique_ptr<TFormWindow> other = CoreBackend().NewFormWindow(otherPeer, Accessible);
    other->SetOuterBounds(Bounds(600, 100, 200, 200), false);
    other->Show(TWindowState::wsNormal);
    other->Activate();
    ASSERT_TRUE(PumpUntil([&] { return other->IsActive(); }));
    EXPECT_FALSE(child->HasFocus());
    // Nothing calls SetFocus on the child again: the form has to remember which of its windows had
    // the focus and hand it back on activation.
    Form->Activate();
    ASSERT_TRUE(PumpUntil([&] { return Form->IsActive(); }));
    EXPECT_TRUE(child->HasFocus());
}

// A menu bar of File (Open, a separator, Exit) and View (Grid, ticked).
class FormWindowMenu : public FormWindowTest {
protected:
    // The members are initialised in this order, so each parent must stand above its children. The
    // order also gives the positions used below: File 0 and View 1 in the bar; Open 0, the
    // separator 1 and Exit 2 under File.
    TMainMenu Menu{nullptr};
    TMenuItem* File = Item(Menu.Items(), "&File");
    TMenuItem* Open = Item(File, "&Open", "Ctrl+O");
    TMenuItem* Separator = Item(File, "-");
    TMenuItem* Exit = Item(File, "E&xit");
    TMenuItem* View = Item(Menu.Items(), "&View");
    TMenuItem* Grid = Item(View, "&Grid");

    void SetUp() override {
        // Ticked before OnChange is set and before the form has the menu, so the first tick in the
        // bar must be read from the entry when the bar is built. Later changes travel through
        // OnChange to the form's MenuChanged.
        Grid->SetChecked(true);
        Menu.OnChange = [this](TMenuChange change, TMenuItem* item) {
            Form->MenuChanged(change, item);
        };
        Form->SetMenu(&Menu);
        ShowPlaced();
    }
    // Adds at the parent's end, so the order of the calls is the order in the menu.
    static TMenuItem* Item(TMenuItem* parent, const std::string& caption, const std::string& shortcut = "") {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(caption);
        item->SetShortCut(shortcut);
        parent->Add(item);
        return item;
    }
    HMENU Bar() { return GetMenu(Hwnd()); }
    HMENU Sub(int position) { return GetSubMenu(Bar(), position); }
    // Gives the raw text, with the ampersand and with the tab before a shortcut, cut at 63
    // characters.
    static std::wstring Text(HMENU menu, int position) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
        return text;
    }
    // A position that does not exist gives -1, in which every flag looks set.
    static UINT State(HMENU menu, int position) {
        return GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    }
    // Sends what the system sends for a picked entry, the identifier in the low word and zero in
    // the high word, so no menu has to be opened on the screen.
    void Pick(HMENU menu, int position) {
        SendMessageW(Hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, position), 0), 0);
    }
};

TEST_F(FormWindowMenu, TheBarShowsTheTreeWithShortcutsSeparatorsAndTicks) {
    ASSERT_NE(Bar(), nullptr);
    ASSERT_EQ(GetMenuItemCount(Bar()), 2);
    EXPECT_EQ(Text(Bar(), 0), L"&File");
    EXPECT_EQ(Text(Bar(), 1), L"&View");
    ASSERT_EQ(GetMenuItemCount(Sub(0)), 3);
    EXPECT_EQ(Text(Sub(0), 0), L"&Open\tCtrl+O");
    EXPECT_TRUE(State(Sub(0), 1) & MF_SEPARATOR);
    EXPECT_TRUE(State(Sub(1), 0) & MF_CHECKED);
    EXPECT_FALSE(State(Sub(0), 0) & MF_CHECKED);
}

TEST_F(FormWindowMenu, TheBarTakesItsHeightFromTheClientArea) {
    const TMargins m = Form->FrameMargins();
    EXPECT_GT(Form->MenuBarHeight(), 0);
    // With margins of 31 and 8 and a bar 20 high, for example, 310 - 39 - 20 leaves 251. The outer
    // bounds do not grow to make room for the bar.
    EXPECT_EQ(Form->ClientSize().Y, Placed.Height() - m.Top - m.Bottom - Form->MenuBarHeight());
}

TEST_F(FormWindowMenu, PickingAnItemClicksItsEntry) {
    int exits = 0, opens = 0;
    Exit->OnClick = [&](TObject*) {
        ++exits;
    };
    Open->OnClick = [&](TObject*) {
        ++opens;
    };
    // The separator takes a position of its own, so Exit is at 2 and not at 1.
    Pick(Sub(0), 2);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(opens, 0);
}

TEST_F(FormWindowMenu, TheTickFollowsTheEntry) {
    // The test never tells the form; the change reaches the bar through the menu's OnChange.
    Grid->SetChecked(false);
    EXPECT_FALSE(State(Sub(1), 0) & MF_CHECKED);
    Grid->SetChecked(true);
    EXPECT_TRUE(State(Sub(1), 0) & MF_CHECKED);
}

TEST_F(FormWindowMenu, ChangesTouchTheirEntryInPlace) {
    Open->SetEnabled(false);
    EXPECT_TRUE(State(Sub(0), 0) & MF_GRAYED);
    Open->SetCaption("&Load");
    // Only the caption was set, yet the entry's whole text is replaced, so the shortcut has to be
    // joined on again.
    EXPECT_EQ(Text(Sub(0), 0), L"&Load\tCtrl+O");
    // A hidden entry is taken out of the system's menu, which moves Exit from 2 to 1. Shown again,
    // it must go back between its neighbours and not to the end.
    Separator->SetVisible(false);
    ASSERT_EQ(GetMenuItemCount(Sub(0)), 2);
    EXPECT_EQ(Text(Sub(0), 1), L"E&xit");
    Separator->SetVisible(true);
    ASSERT_EQ(GetMenuItemCount(Sub(0)), 3);
    EXPECT_TRUE(State(Sub(0), 1) & MF_SEPARATOR);
}

TEST_F(FormWindowMenu, InsertedAndRemovedEntriesComeAndGoAtTheirPlace) {
    auto* save = new TMenuItem(nullptr);
    save->SetCaption("&Save");
    // Goes between Open and the separator, which moves to 2.
    File->Insert(1, save);
    ASSERT_EQ(GetMenuItemCount(Sub(0)), 4);
    EXPECT_EQ(Text(Sub(0), 1), L"&Save");
    int saves = 0;
    // Set when the entry is already in the bar, so the pick has to find the handler at the time of
    // the click.
    save->OnClick = [&](TObject*) {
        ++saves;
    };
    Pick(Sub(0), 1);
    EXPECT_EQ(saves, 1);
    // Taken out of the tree before it is deleted, so neither File nor the bar is left with an
    // entry that is gone.
    File->Remove(save);
    delete save;
    ASSERT_EQ(GetMenuItemCount(Sub(0)), 3);
    EXPECT_TRUE(State(Sub(0), 1) & MF_SEPARATOR);
}

TEST_F(FormWindowMenu, AFormWithoutAMenuHasNoBar) {
    // SetUp gave the form a menu, so this takes an existing bar away.
    Form->SetMenu(nullptr);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(Form->MenuBarHeight(), 0);
}

} // namespace
