// The highlights' entries in the main menu: groups in their order before "&Help", names
// with the smallest free number, ticks that follow pinning, and Previous/Next walking the
// group with wrap-around.

#include "BoardStage.h"
#include "SetupCtrls/BoardView/PopupForm.h"
#include "ui/core/CustomPanel.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

namespace {

using Captions = std::vector<std::string>;
constexpr auto Settings = THighlightType::htSettings;
constexpr auto Options = THighlightType::htOptions;
constexpr auto Calibration = THighlightType::htCalibration;

// A highlight may have no popup at all, as the twin test below shows, so the pointer is tested
// before Visible; a popup that exists but is hidden counts as closed.
bool Open(const TBoardHighlight* h) {
    return h->Popup() && h->Popup()->Visible();
}

} // namespace

// Each case builds a fresh board whose bar holds only the case's own captions, adds one highlight
// per listed type and compares the bar after showing. "&Help" marks where the groups must end;
// without it they go to the end of the bar.
TEST(HighlightMenu, GroupsStandInTheirOrderWhateverTheOrderTheyAreMadeIn) {
    struct Case {
        const char* Name;
        Captions Bar;
        std::vector<THighlightType> Types;
        Captions Expected;
    };
    const Case cases[] = {
        {"settings, then options",
         {"&File", "&Help"},
         {Settings, Options},
         {"&File", "&Settings", "&Options", "&Help"}},
        {"options, then settings",
         {"&File", "&Help"},
         {Options, Settings},
         {"&File", "&Settings", "&Options", "&Help"}},
        {"all three backwards",
         {"&File", "&Help"},
         {Options, Calibration, Settings},
         {"&File", "&Settings", "&Calibration", "&Options", "&Help"}},
        {"no help: appended", {"&File"}, {Options, Settings}, {"&File", "&Settings", "&Options"}},
        {"an empty bar", {}, {Calibration}, {"&Calibration"}},
    };
    for (const Case& c : cases) {
        TBoardStage stage(c.Bar);
        // The captions differ because highlights of one group with the same caption share an
        // entry. At 30 pixels apart and 20 wide, the third covers 60 to 80, so none overlaps
        // another.
        for (size_t i = 0; i < c.Types.size(); ++i)
            stage.Add("H" + std::to_string(i), "Entry " + std::to_string(i), Bounds(30 * int(i), 0, 20, 20),
                      c.Types[i]);
        // Highlights enter the menu when they are first painted, so the bar can be compared only
        // after this.
        stage.Show();
        EXPECT_EQ(stage.BarCaptions(), c.Expected) << c.Name;
        // The second comparison asks the window's menu bar instead of the menu component, so a
        // group that exists in the component but is not displayed still fails.
        EXPECT_EQ(uit::MenuBarCaptions(stage.Form.get()), c.Expected) << c.Name << ": the window's menu bar";
    }
}

TEST(HighlightMenu, EntriesFollowTheHighlightsAndTakeTheSmallestFreeNumber) {
    TBoardStage stage;
    // This occupies the group's first choice of name and must exist before Show creates the group.
    // With "settings1" taken, the smallest free number is 2, hence "Settings2" below.
    auto* taken = new TComponent(stage.Form.get());
    taken->SetName("settings1"); // names compare without regard to case
    stage.Add("A", "DAC &Range Selection", Bounds(0, 0, 20, 20));
    stage.Add("B", "&Single Ended/Differential", Bounds(30, 0, 20, 20));
    // Differs from A only in where the ampersand stands. The captions are distinct, so both get
    // entries, but the names drop ampersands, spaces and slashes: both become "DACRangeSelection"
    // and need the numbers 1 and 2.
    stage.Add("C", "DAC Range &Selection", Bounds(60, 0, 20, 20));
    stage.Add("D", "&Single Ended/Differential", Bounds(90, 0, 20, 20)); // B's twin
    stage.Add("E", "", Bounds(120, 0, 20, 20));
    stage.Show();
    EXPECT_EQ(stage.GroupCaptions("&Settings"),
              (Captions{"DAC &Range Selection", "&Single Ended/Differential", "DAC Range &Selection"}));
    // Index 0 is "&File", so the group inserted before "&Help" stands at index 1.
    const TMenuItem* group = stage.Menu->Items()->Items(1);
    EXPECT_EQ(group->Name(), "Settings2");
    EXPECT_EQ(group->Owner(), stage.Form.get());
    EXPECT_EQ(group->Items(0)->Name(), "DACRangeSelection1");
    EXPECT_EQ(group->Items(1)->Name(), "SingleEndedDifferential1");
    EXPECT_EQ(group->Items(2)->Name(), "DACRangeSelection2");
    EXPECT_EQ(uit::MenuCaptions(stage.Form.get(), 1), stage.GroupCaptions("&Settings"));
}

// A highlight enters the menu at its first paint: one that comes onto the board after the
// board was shown (made there, or moved there from another parent) enters when it is first
// painted, with the title that the code which put it there gave it; a hidden one not before it
// is shown.
TEST(HighlightMenu, AHighlightThatComesOntoAShownBoardEntersTheMenuAtItsFirstPaint) {
    TBoardStage stage;
    stage.Add("First", "&First", Bounds(0, 0, 20, 20));
    stage.Show();
    // Fixes the starting point: the later entries can then only come from highlights added after
    // the board was shown.
    ASSERT_EQ(stage.GroupCaptions("&Settings"), Captions{"&First"});

    TBoardHighlight* made = stage.Add("Made", "&Made", Bounds(30, 0, 20, 20));
    auto* aside = new TPanel(stage.Form.get());
    aside->SetParent(stage.Form.get());
    aside->SetBounds(310, 0, 80, 80);
    TBoardHighlight* moved = stage.Add("Moved", "Mo&ved", Bounds(60, 0, 20, 20));
    // Leaving the board and returning makes this highlight arrive by a change of parent, unlike
    // the one above, which is simply added.
    moved->SetParent(aside);
    moved->SetParent(stage.Board);
    TBoardHighlight* hidden = stage.Add("Hidden", "&Hidden", Bounds(90, 0, 20, 20));
    // It has to be hidden before events are processed, or it could be painted and enter the menu
    // with the others.
    hidden->SetVisible(false);
    ASSERT_TRUE(uit::WaitUntil([&] { return made->PaintedOnce() && moved->PaintedOnce(); }));
    // A further round of events lets anything that the first paint left queued run before the menu
    // is read.
    uit::ProcessEvents();
    EXPECT_EQ(stage.GroupCaptions("&Settings"), (Captions{"&First", "&Made", "Mo&ved"}));
    EXPECT_FALSE(hidden->PaintedOnce());

    hidden->SetVisible(true);
    ASSERT_TRUE(uit::WaitUntil([&] { return hidden->PaintedOnce(); }));
    uit::ProcessEvents();
    EXPECT_EQ(stage.GroupCaptions("&Settings"), (Captions{"&First", "&Made", "Mo&ved", "&Hidden"}));
    EXPECT_EQ(uit::MenuCaptions(stage.Form.get(), 1), stage.GroupCaptions("&Settings"));
}

TEST(HighlightMenu, AnEmptyTitleMakesTheGroupButNoEntry) {
    TBoardStage stage;
    // The tests that open a popup pass true as the last argument of Add; the others leave it out.
    auto* untitled = stage.Add("Untitled", "", Bounds(0, 0, 20, 20), Options, true);
    stage.Show();
    EXPECT_EQ(stage.BarCaptions(), (Captions{"&File", "&Options", "&Help"}));
    EXPECT_TRUE(stage.GroupCaptions("&Options").empty());
    // There is no menu entry to choose here, so the popup is opened as the pointer would do it:
    // entering the circle, then clicking it.
    untitled->Perform(CM_MOUSEENTER, 0, 0);
    untitled->Click();
    ASSERT_TRUE(Open(untitled));
    // The group has no entries, so neither button has a neighbour to go to, and the popup must
    // survive both clicks.
    uit::Click(untitled->Popup()->NextButton);
    uit::Click(untitled->Popup()->PreviousButton);
    EXPECT_TRUE(Open(untitled)) << "Previous and Next do nothing";
}

TEST(HighlightMenu, ChoosingTheEntryOpensAndPinsThePopupAndChoosingItAgainClosesIt) {
    TBoardStage stage;
    auto* mode = stage.Add("Mode", "&Mode", Bounds(0, 0, 20, 20), Settings, true);
    stage.Show();
    uit::TriggerMenu(stage.Form.get(), {"&Settings", "&Mode"});
    ASSERT_TRUE(Open(mode));
    EXPECT_TRUE(mode->Pinned());
    EXPECT_TRUE(mode->Hovered()) << "the circle stays lit";
    EXPECT_TRUE(stage.Entry("&Settings", "&Mode")->Checked());
    uit::TriggerMenu(stage.Form.get(), {"&Settings", "&Mode"});
    EXPECT_FALSE(Open(mode));
    EXPECT_FALSE(mode->Hovered());
    EXPECT_FALSE(stage.Entry("&Settings", "&Mode")->Checked());
    // The third choice shows that closing put everything back: the entry opens and pins again just
    // as it did the first time.
    uit::TriggerMenu(stage.Form.get(), {"&Settings", "&Mode"});
    EXPECT_TRUE(Open(mode) && mode->Pinned());
    EXPECT_TRUE(stage.Entry("&Settings", "&Mode")->Checked());
}

TEST(HighlightMenu, TheTwinsOneEntryClosesTheSharedPopupWhicheverTwinOwnsIt) {
    TBoardStage stage;
    auto* first = stage.Add("First", "&Mode", Bounds(0, 0, 20, 20), Settings, true);
    auto* second = stage.Add("Second", "&Mode", Bounds(30, 0, 20, 20), Settings, true);
    stage.Show();
    EXPECT_EQ(stage.GroupCaptions("&Settings"), (Captions{"&Mode"}));
    // Opening from the twin added later makes it the owner of the popup, so the shared entry
    // cannot get by with looking at the first twin only.
    second->Perform(CM_MOUSEENTER, 0, 0);
    second->Click();
    ASSERT_TRUE(Open(second));
    EXPECT_EQ(first->Popup(), nullptr) << "one popup for both";
    EXPECT_TRUE(first->Hovered());
    EXPECT_TRUE(stage.Entry("&Settings", "&Mode")->Checked());
    uit::TriggerMenu(stage.Form.get(), {"&Settings", "&Mode"});
    EXPECT_FALSE(Open(second));
    // Both twins must be unlit, since either one still hovered makes the expression true.
    EXPECT_FALSE(first->Hovered() || second->Hovered());
    EXPECT_FALSE(stage.Entry("&Settings", "&Mode")->Checked());
}

// With the entries Alpha, Beta, Gamma, the clicks go from Alpha back to Gamma, on to Alpha and
// then to Beta. At each step the old popup must close and the new one open.
TEST(HighlightMenu, PreviousAndNextWalkTheGroupAndWrapAround) {
    TBoardStage stage;
    auto* a = stage.Add("A", "&Alpha", Bounds(0, 0, 20, 20), Settings, true);
    auto* b = stage.Add("B", "&Beta", Bounds(30, 0, 20, 20), Settings, true);
    auto* c = stage.Add("C", "&Gamma", Bounds(60, 0, 20, 20), Settings, true);
    // Stands in another group, so a walk that ran past the end of "&Settings" would land here
    // instead of wrapping round.
    stage.Add("O", "&Other", Bounds(90, 0, 20, 20), Options, true);
    stage.Show();
    uit::TriggerMenu(stage.Form.get(), {"&Settings", "&Alpha"});
    uit::Click(a->Popup()->PreviousButton);
    EXPECT_FALSE(Open(a));
    EXPECT_FALSE(stage.Entry("&Settings", "&Alpha")->Checked());
    ASSERT_TRUE(Open(c)) << "Previous from the first opens the last";
    EXPECT_TRUE(c->Pinned());
    EXPECT_TRUE(stage.Entry("&Settings", "&Gamma")->Checked());
    uit::Click(c->Popup()->NextButton);
    EXPECT_TRUE(Open(a) && !Open(c)) << "Next from the last opens the first";
    uit::Click(a->Popup()->NextButton);
    EXPECT_TRUE(Open(b) && b->Pinned() && !Open(a));
}

TEST(HighlightMenu, InAGroupOfOneNextReopensThePopupPinned) {
    TBoardStage stage;
    auto* only = stage.Add("Only", "&Only", Bounds(0, 0, 20, 20), Calibration, true);
    stage.Show();
    // Entering alone opens the popup without pinning it, so the pin and the tick checked after
    // Next must come from the button.
    only->Perform(CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(Open(only));
    EXPECT_FALSE(only->Pinned());
    uit::Click(only->Popup()->NextButton);
    EXPECT_TRUE(Open(only) && only->Pinned());
    EXPECT_TRUE(stage.Entry("&Calibration", "&Only")->Checked());
}

TEST(HighlightMenu, NextOntoAnEntryWithoutAHandlerKeepsThePopupOpen) {
    TBoardStage stage;
    auto* a = stage.Add("A", "&Alpha", Bounds(0, 0, 20, 20), Settings, true);
    stage.Show();
    auto* foreign = new TMenuItem(stage.Form.get());
    foreign->SetCaption("Foreign");
    // The entry's parent is the group's own menu item; adding there puts the foreign item right
    // behind "&Alpha", where Next arrives.
    stage.Entry("&Settings", "&Alpha")->Parent()->Add(foreign);
    uit::TriggerMenu(stage.Form.get(), {"&Settings", "&Alpha"});
    uit::Click(a->Popup()->NextButton);
    // The popup may close only if another one takes over. The foreign item has no handler to open
    // one, so Alpha stays open, pinned and ticked.
    EXPECT_TRUE(Open(a) && a->Pinned());
    EXPECT_TRUE(stage.Entry("&Settings", "&Alpha")->Checked());
}
