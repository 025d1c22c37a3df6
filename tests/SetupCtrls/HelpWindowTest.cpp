// The help and support windows as the user meets them: their size at the screen's factor,
// how they follow a resize by the user, and the keys and buttons that hide them.

#include "ChildProcess.h"
#include "FrameStage.h"
#include "NamedRow.h"
#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/TechForm.h"
#include "ui/core/Screen.h"
#include "ui/testing/Accessible.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

namespace {

struct HelpWindowTest : ::testing::Test {
    void SetUp() override {
        Stage.Supporter->BuildFrame();
        Help = Stage.Supporter->HelpForm();
        uit::ShowAndWait(Help);
    }
    TFrameStage Stage;
    THelpForm* Help = nullptr;
};

// Start keeps its size, stays centred and keeps 8 pixels below it; the text box takes the
// rest of the client area below the title.
void ExpectLaidOutFor(const THelpForm& help, int clientWidth, int clientHeight) {
    EXPECT_EQ(help.ClientWidth(), clientWidth);
    EXPECT_EQ(help.ClientHeight(), clientHeight);
    const TControl& start = *help.StartButton;
    EXPECT_EQ(start.Width(), 173);
    EXPECT_EQ(start.Height(), 25);
    EXPECT_NEAR(start.Left(), (clientWidth - 173) / 2.0, 1.0) << "centred";
    EXPECT_EQ(start.Top() + start.Height(), clientHeight - 8);
    const TControl& rich = *help.HelpRich;
    EXPECT_EQ(rich.Left(), 0);
    EXPECT_EQ(rich.Top(), 24);
    EXPECT_EQ(rich.Width(), clientWidth);
    EXPECT_EQ(rich.Top() + rich.Height(), start.Top() - 8);
}

} // namespace

TEST_F(HelpWindowTest, AtFactorOneItIs305By138) {
    ASSERT_LE(Screen->Width(), 800) << "the test screen is meant to give factor 1";
    ExpectLaidOutFor(*Help, 305, 138);
    EXPECT_EQ(Help->HelpRich->Height(), 73);
    EXPECT_EQ(Help->StartButton->Left(), 66);
    EXPECT_EQ(Help->StartButton->Top(), 105);
    EXPECT_EQ(Help->HelpLabel->Top(), 0);
    EXPECT_EQ(Help->HelpLabel->Width(), 305);
}

TEST_F(HelpWindowTest, AfterAUserResizeStartStaysCentredAboveTheBottomAndTheTextGrows) {
    const int extraWidth = 120, extraHeight = 70;
    uit::ResizeWindow(Help, Help->Width() + extraWidth, Help->Height() + extraHeight);
    ExpectLaidOutFor(*Help, 305 + extraWidth, 138 + extraHeight);
    EXPECT_EQ(Help->HelpRich->Height(), 73 + extraHeight);
}

TEST_F(HelpWindowTest, EscAndEnterOutsideTheTextPressStart) {
    for (const char* key : {"Escape", "Return"}) {
        uit::ShowAndWait(Help);
        Help->StartButton->SetFocus();
        uit::PressKeyInWindow(Help, key);
        EXPECT_FALSE(Help->Visible()) << key;
    }
}

// The text box keeps Enter for itself; Esc still acts as Start there.
TEST_F(HelpWindowTest, EnterInTheTextBoxDoesNotPressStart) {
    uit::ShowAndWait(Help);
    Help->HelpRich->SetFocus();
    ASSERT_TRUE(uit::WaitUntil([&] { return Help->HelpRich->Focused(); }));
    uit::PressKey(Help->HelpRich, "Return");
    EXPECT_TRUE(Help->Visible());
    uit::PressKey(Help->HelpRich, "Escape");
    EXPECT_FALSE(Help->Visible());
}

// A screen reader names the help text by the header above it.
TEST_F(HelpWindowTest, TheTextIsNamedByItsHeader) {
    uit::ShowAndWait(Help);
    EXPECT_EQ(uit::AccessibleTree(Help->HelpRich).Name, "How to use this program");
}

TEST_F(HelpWindowTest, StartWithoutABoardOnlyHidesTheWindow) {
    uit::TMessageBoxRecorder boxes;
    uit::Click(Help->StartButton);
    EXPECT_FALSE(Help->Visible());
    EXPECT_TRUE(boxes.Boxes.empty());
    uit::ShowAndWait(Help);
    EXPECT_EQ(Help->ClientWidth(), 305) << "shown again, the same window";
}

TEST(SupportWindow, Is305By122WithCloseCentredAtTheBottom) {
    TFrameStage stage;
    stage.Supporter->BuildFrame();
    TTechForm* tech = stage.Supporter->TechForm();
    uit::ShowAndWait(tech);
    EXPECT_EQ(tech->ClientWidth(), 305);
    EXPECT_EQ(tech->ClientHeight(), 122);
    EXPECT_EQ(tech->TechMemo->BoundsRect(), Rect(0, 0, 305, 89));
    EXPECT_EQ(tech->CloseButton->BoundsRect(), Rect(116, 97, 116 + 73, 97 + 25));
}

TEST(SupportWindow, EscAndCloseHideIt) {
    TFrameStage stage;
    stage.Supporter->BuildFrame();
    TTechForm* tech = stage.Supporter->TechForm();
    uit::ShowAndWait(tech);
    tech->TechMemo->SetFocus();
    uit::PressKeyInWindow(tech, "Escape");
    EXPECT_FALSE(tech->Visible()) << "Esc in the memo";
    uit::ShowAndWait(tech);
    uit::Click(tech->CloseButton);
    EXPECT_FALSE(tech->Visible()) << "Close";
}

// On a big screen the window grows by the smaller of height / 450 and width / 800, never
// below 1, halves to even. The screen is fixed when a process starts, so each row runs the
// probe on a screen of its own.
struct TScreenCase : TNamedRow {
    int ScreenWidth, ScreenHeight;
    int ClientWidth, ClientHeight;
};

class HelpWindowOnAScreen : public ::testing::TestWithParam<TScreenCase> {};

TEST_P(HelpWindowOnAScreen, GrowsByTheScreensFactor) {
    const TScreenCase& c = GetParam();
    const ChildProcess probe =
        ChildProcess::Run(HELP_WINDOW_PROBE, {"HELP_PROBE_SCREEN=" + std::to_string(c.ScreenWidth) + "x" +
                                              std::to_string(c.ScreenHeight)});
    ASSERT_EQ(probe.ExitCode, 0) << probe.Errors;
    std::istringstream out(probe.Output);
    std::string word;
    int screenWidth = 0, screenHeight = 0, clientWidth = 0, clientHeight = 0;
    TRect rich{}, start{};
    auto readBounds = [&](TRect& r) {
        int w = 0, h = 0;
        out >> word >> r.Left >> r.Top >> w >> h;
        r.Right = r.Left + w;
        r.Bottom = r.Top + h;
    };
    out >> word >> screenWidth >> screenHeight >> word >> clientWidth >> clientHeight;
    readBounds(rich);
    readBounds(start);
    ASSERT_TRUE(out) << probe.Output;
    ASSERT_EQ(screenWidth, c.ScreenWidth) << "the probe ran on the screen asked for";
    ASSERT_EQ(screenHeight, c.ScreenHeight);
    EXPECT_EQ(clientWidth, c.ClientWidth);
    EXPECT_EQ(clientHeight, c.ClientHeight);
    EXPECT_EQ(rich, Rect(0, 24, c.ClientWidth, start.Top - 8)) << "the text box takes the growth";
    EXPECT_EQ(start.Bottom, c.ClientHeight - 8);
    EXPECT_NEAR(start.Left, (c.ClientWidth - 173) / 2.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(, HelpWindowOnAScreen,
                         ::testing::Values(TScreenCase{{"Xga1024x768"}, 1024, 768, 390, 177},
                                           TScreenCase{{"SmallScreenDoesNotShrinkIt"}, 640, 480, 305, 138},
                                           TScreenCase{{"WideScreenHeightDecides"}, 2000, 900, 610, 276}),
                         RowName);
