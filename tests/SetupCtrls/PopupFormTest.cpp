// The popup window of a highlight: built on first use around the highlight's panel, placed
// where the panel stood on the main form, kept on the screen, and shown again as the user
// left it.

#include "SetupCtrls/BoardView/PopupForm.h"
#include "BoardStage.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "ui/core/Screen.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

namespace {

// Stands a panel on the main form, as it is before a popup takes it over. The memo height and the
// line of text are set on the panel, but they show up later in the popup's StatusMemo.
TRadioPanel* MakePanel(TBoardStage& stage, TRect bounds, int memoHeight = 58) {
    auto* panel = new TRadioPanel(stage.Form.get());
    panel->SetParent(stage.Form.get());
    panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    panel->SetMemoHeight(memoHeight);
    TStringList lines;
    lines.Add("Select the output ranges the DAC will use.");
    panel->SetLines(lines);
    return panel;
}

// Opens the popup by sending the highlight the hover message directly, so the real pointer need
// not move. The events are processed before the popup is read. The result can be null, so callers
// assert on it first.
TPopupForm* OpenPopup(TBoardHighlight* highlight) {
    highlight->Perform(CM_MOUSEENTER, 0, 0);
    uit::ProcessEvents();
    return highlight->Popup();
}

} // namespace

TEST(PopupForm, IsBuiltAroundThePanelWithTheControlsAtTheirPlaces) {
    TBoardStage stage;
    // The panel starts at x = 50, so that its move to (0, 0) in the popup can be seen.
    auto* panel = MakePanel(stage, Bounds(50, 0, 217, 113));
    auto* highlight =
        stage.Add("DAC", "DAC &Range Selection", Bounds(10, 10, 61, 38), THighlightType::htSettings, true);
    highlight->SetRadioPanel(panel);
    stage.Show();
    TPopupForm* popup = OpenPopup(highlight);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    // The caption is the highlight's title without its accelerator mark.
    EXPECT_EQ(popup->Caption(), "DAC Range Selection");
    // Tag is 1 for a popup built around a panel; the test without a panel expects 0.
    EXPECT_EQ(popup->Tag(), 1);
    EXPECT_EQ(popup->BorderStyle(), TFormBorderStyle::bsSizeToolWin);
    EXPECT_EQ(popup->FormStyle(), TFormStyle::fsStayOnTop);
    EXPECT_EQ(popup->ClientWidth(), 217);
    // The heights add up from the top: the panel takes 113, the memo starts 1 below it at 114 and
    // is 58 high, the buttons start 6 below that at 178 and are 25 high, and the status bar fills
    // 203 to 222.
    EXPECT_EQ(popup->ClientHeight(), 222);
    // The panel itself moves into the popup; it is not copied.
    EXPECT_EQ(panel->Parent(), popup);
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 217, 113));
    EXPECT_TRUE(panel->Visible() && panel->Placed());
    EXPECT_EQ(popup->StatusMemo->BoundsRect(), Bounds(6, 114, 205, 58));
    EXPECT_EQ(popup->StatusMemo->Lines()->Text(), "Select the output ranges the DAC will use.\n");
    EXPECT_TRUE(popup->StatusMemo->ReadOnly());
    // The buttons keep the memo's margins of 6: the first starts at 6 and the last ends at 153 +
    // 58 = 211, which is 217 - 6.
    EXPECT_EQ(popup->PreviousButton->BoundsRect(), Bounds(6, 178, 58, 25));
    EXPECT_EQ(popup->NextButton->BoundsRect(), Bounds(79, 178, 58, 25));
    EXPECT_EQ(popup->DoneButton->BoundsRect(), Bounds(153, 178, 58, 25));
    EXPECT_EQ(popup->PopupStatus->BoundsRect(), Bounds(0, 203, 217, 19));
    ASSERT_EQ(popup->PopupStatus->PanelCount(), 1) << "one status panel";
    EXPECT_EQ(popup->PopupStatus->Panels(0)->Bevel(), TStatusPanelBevel::pbNone);
    EXPECT_EQ(popup->PopupStatus->Panels(0)->Text(), "");
    // Creation order: the panel, then the status bar, the buttons and the memo.
    std::vector<TControl*> children;
    // Controls are compared by pointer and in order, so an extra, missing or swapped child fails
    // the test.
    for (int i = 0; i < popup->ControlCount(); ++i)
        children.push_back(popup->Controls(i));
    EXPECT_EQ(children, (std::vector<TControl*>{panel, popup->PopupStatus, popup->PreviousButton,
                                                popup->NextButton, popup->DoneButton, popup->StatusMemo}));
}

TEST(PopupForm, WithoutAPanelOpensBelowTheBoardAt194By141) {
    TBoardStage stage;
    stage.Board->SetBounds(20, 30, 300, 200);
    auto* highlight = stage.Add("Bare", "&Bare", Bounds(10, 10, 20, 20), THighlightType::htOptions, true);
    stage.Show();
    TPopupForm* popup = OpenPopup(highlight);
    ASSERT_NE(popup, nullptr);
    // These are outer sizes, frame included, unlike the client sizes checked for a popup with a
    // panel.
    EXPECT_EQ(popup->Width(), 194);
    EXPECT_EQ(popup->Height(), 141);
    EXPECT_EQ(popup->Left(), 20);
    // The board's top, plus its height, plus a gap of 38: the popup opens at 268, in line with the
    // board's left edge.
    EXPECT_EQ(popup->Top(), 30 + 200 + 38);
    EXPECT_EQ(popup->Tag(), 0);
}

TEST(PopupForm, OpensWhereThePanelStoodShiftedAsTheBoardMovedAndStaysOnTheScreen) {
    struct Case {
        const char* Name;
        TPoint Panel;
        TPoint Expected; // from the board's move, or the screen's edges
        bool AtFarEdges; // the outer frame's right and bottom edges on the screen's
    };
    // The board stands at (136, 192) and centres itself in the 400 × 300 form at (50, 50).
    const Case cases[] = {
        {"shifted as the board moved", {200, 300}, {200 - 86, 300 - 142}, false},
        {"past the left and top edges", {10, 20}, {0, 0}, false},
        {"past the right and bottom edges", {5000, 5000}, {}, true},
    };
    for (const Case& c : cases) {
        TBoardStage stage;
        stage.Board->SetBounds(136, 192, 300, 200);
        stage.Board->SetCenterOnForm(true);
        auto* panel = MakePanel(stage, Bounds(c.Panel.X, c.Panel.Y, 217, 113));
        auto* highlight = stage.Add("H", "&H", Bounds(10, 10, 20, 20), THighlightType::htSettings, true);
        highlight->SetRadioPanel(panel);
        stage.Show();
        // The expected places rest on this move of the board, so the test stops here if the
        // centring gives another figure.
        ASSERT_EQ(stage.Board->Left(), 50) << "centred on the form's outer size";
        TPopupForm* popup = OpenPopup(highlight);
        ASSERT_NE(popup, nullptr) << c.Name;
        // The far corner depends on the screen and on the popup's frame, so it is worked out only
        // once the popup exists.
        const TPoint expected =
            c.AtFarEdges ? TPoint{Screen->Width() - popup->Width(), Screen->Height() - popup->Height()}
                         : c.Expected;
        EXPECT_EQ(popup->Left(), expected.X) << c.Name;
        EXPECT_EQ(popup->Top(), expected.Y) << c.Name;
        // Keeping the popup on the screen may move it but must not shrink it.
        EXPECT_EQ(popup->ClientWidth(), 217) << c.Name;
    }
}

TEST(PopupForm, AClosedPopupComesBackAsTheUserLeftItAndNotPinned) {
    TBoardStage stage;
    auto* highlight = stage.Add("H", "&H", Bounds(10, 10, 20, 20), THighlightType::htSettings, true);
    stage.Show();
    TPopupForm* popup = OpenPopup(highlight);
    ASSERT_NE(popup, nullptr);
    // Pins the popup first, so that finding it unpinned after it reopens shows that closing
    // dropped the pin.
    highlight->Click();
    EXPECT_TRUE(highlight->Pinned());
    // Bounds that differ from those the popup was built with, as if the user had moved and resized
    // it.
    popup->SetBounds(123, 77, 260, 180);
    uit::Click(popup->DoneButton);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(highlight->Hovered());
    uit::ProcessEvents(); // the hidden popup gives its window back
    EXPECT_EQ(OpenPopup(highlight), popup) << "the same window";
    EXPECT_TRUE(popup->Visible());
    // The bounds are checked only after the window is really on the screen, so they cover what
    // showing it again does to them.
    EXPECT_TRUE(uit::WaitUntil([popup] { return uit::Exposed(popup); }));
    EXPECT_FALSE(highlight->Pinned());
    EXPECT_EQ(popup->BoundsRect(), Bounds(123, 77, 260, 180));
}

TEST(PopupForm, TheGuidedWalkOpensAndPinsTheBoardsFirstHighlight) {
    TBoardStage stage;
    stage.Add("A", "&Alpha", Bounds(10, 10, 20, 20), THighlightType::htSettings, true);
    auto* b = stage.Add("B", "&Beta", Bounds(40, 10, 20, 20), THighlightType::htSettings, true);
    // Beta was added second, so the walk must go by First and not by the order of creation.
    stage.Board->SetFirst(b);
    stage.Show();
    // No hover or click comes before this: the message alone has to open the popup, pin it, light
    // the circle and tick the menu entry.
    stage.Board->Perform(WM_STARTTOUR, 0, 0);
    ASSERT_NE(b->Popup(), nullptr);
    EXPECT_TRUE(b->Popup()->Visible());
    EXPECT_TRUE(b->Pinned());
    EXPECT_TRUE(b->Hovered()) << "the circle stays lit";
    EXPECT_TRUE(stage.Entry("&Settings", "&Beta")->Checked());
}

// A stored form may keep First, or any highlight with a menu entry, off every board: the walk
// and the entry then open nothing, as the board view refuses bad input, and nothing breaks.
TEST(PopupForm, AHighlightWithoutAParentOpensNothing) {
    TBoardStage stage;
    auto* onBoard = stage.Add("A", "&Alpha", Bounds(10, 10, 20, 20), THighlightType::htSettings, true);
    // The form owns this highlight, but it never gets a parent, so it lies on no board.
    auto* orphan = new TBoardHighlight(stage.Form.get());
    orphan->SetTitle("&Orphan");
    stage.Board->SetFirst(orphan);
    stage.Show();
    stage.Board->Perform(WM_STARTTOUR, 0, 0);
    EXPECT_EQ(orphan->Popup(), nullptr) << "the walk";
    // Taken off only after the form is shown, so its menu entry is already there to be chosen.
    onBoard->SetParent(nullptr);
    uit::TriggerMenu(stage.Form.get(), {"&Settings", "&Alpha"});
    EXPECT_EQ(onBoard->Popup(), nullptr) << "the menu entry of a highlight taken off its board";
}

// The popup takes over the panel's activation handlers and handles WM_ACTIVATE itself for the
// circle's look; the handlers still fire as the popup gains and loses the activation.
TEST(PopupForm, ThePanelsActivationHandlersFireWithThePopupsActivation) {
    TBoardStage stage;
    auto* panel = MakePanel(stage, Bounds(50, 0, 217, 113));
    // The handlers are set before the popup exists, because the popup takes them over from the
    // panel when it is built.
    std::vector<std::string> log;
    panel->OnActivate = [&](TObject*) {
        log.push_back("activated");
    };
    panel->OnDeactivate = [&](TObject*) {
        log.push_back("deactivated");
    };
    auto* highlight = stage.Add("H", "&H", Bounds(10, 10, 20, 20), THighlightType::htSettings, true);
    highlight->SetRadioPanel(panel);
    stage.Show();
    TPopupForm* popup = OpenPopup(highlight);
    ASSERT_NE(popup, nullptr);
    highlight->Click();
    // Activation comes from the window system in its own time, so the test waits for it instead of
    // reading it at once.
    ASSERT_TRUE(uit::WaitUntil([&] { return highlight->PopupActive(); }));
    // The whole log is compared, so a handler that fires twice for one activation fails as well.
    EXPECT_EQ(log, std::vector<std::string>{"activated"});
    uit::Click(popup->DoneButton);
    ASSERT_TRUE(uit::WaitUntil([&] { return !highlight->PopupActive(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"activated", "deactivated"}));
}
