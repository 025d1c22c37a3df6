#include "template/MainForm.h"
#include "ui/core/Screen.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ui;
namespace uit = ui::testing;
using settings::TMainForm;

namespace {

struct MainFormTest : ::testing::Test {
    static void SetUpTestSuite() { settings::RegisterFormClasses(); }
    void SetUp() override { Form = std::make_unique<TMainForm>(nullptr); }
    void Show() {
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->BoardImage1->PositionKnown(); }));
    }
    std::unique_ptr<TMainForm> Form;
};

} // namespace

TEST_F(MainFormTest, LoadsTheStoredSettings) {
    EXPECT_EQ(Form->Name(), "MainForm");
    EXPECT_EQ(Form->Caption(), "Setup");
    EXPECT_EQ(Form->Width(), 873);
    EXPECT_EQ(Form->Height(), 737);
    EXPECT_EQ(Form->Color(), clWhite);
    EXPECT_EQ(Form->Position(), TPosition::poScreenCenter);
    EXPECT_EQ(Form->WindowState(), TWindowState::wsMaximized);
    EXPECT_FALSE(Form->Scaled());
    EXPECT_EQ(Form->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(Form->Font()->Height(), -11);
    EXPECT_EQ(Form->Menu(), Form->MainMenu1);
    EXPECT_FALSE(Form->IsLoading());
}

TEST_F(MainFormTest, HoldsTheDecodedPhotographAtItsStoredPlace) {
    setupctrls::TBoardImage* board = Form->BoardImage1;
    EXPECT_EQ(board->BoundsRect(), Bounds(136, 192, 600, 299));
    EXPECT_EQ(board->Picture()->Graphic()->ClassName(), "TJPEGImage");
    EXPECT_EQ(board->Menu(), Form->MainMenu1);
    EXPECT_FALSE(board->Scale());
    EXPECT_TRUE(board->AutoSize());
    EXPECT_TRUE(board->CenterOnForm());
    EXPECT_EQ(board->Parent(), Form.get());
}

TEST_F(MainFormTest, MenuBarReadsFileAndHelp) {
    EXPECT_EQ(uit::MenuBarCaptions(Form.get()), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(uit::MenuCaptions(Form.get(), 0), (std::vector<std::string>{"&Exit"}));
    EXPECT_EQ(uit::MenuCaptions(Form.get(), 1),
              (std::vector<std::string>{"H&ow to use this program", "&Technical Support"}));
}

TEST_F(MainFormTest, OpensMaximisedWithThePhotographCentredFromTheFirstPaint) {
    Show();
    EXPECT_EQ(Form->WindowState(), TWindowState::wsMaximized);
    EXPECT_EQ(Form->Width(), Screen->Width());
    setupctrls::TBoardImage* board = Form->BoardImage1;
    EXPECT_EQ(board->DesignLeft(), 136);
    EXPECT_EQ(board->DesignTop(), 192);
    EXPECT_EQ(board->Left(), (Form->Width() - 600) / 2);
    EXPECT_EQ(board->Top(), (Form->Height() - 299) / 2);
}

TEST_F(MainFormTest, RestoringGivesTheStoredSizeCentredOnTheScreen) {
    Show();
    Form->SetWindowState(TWindowState::wsNormal);
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->Width() == 873; }));
    EXPECT_EQ(Form->Height(), 737);
    EXPECT_EQ(Form->Left(), (Screen->Width() - 873) / 2);
    EXPECT_EQ(Form->Top(), (Screen->Height() - 737) / 2);
}

TEST_F(MainFormTest, FileExitClosesTheForm) {
    Show();
    uit::TriggerMenu(Form.get(), {"&File", "&Exit"});
    EXPECT_FALSE(Form->Visible());
}
