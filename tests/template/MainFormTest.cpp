#include "template/MainForm.h"
#include "ui/core/Screen.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace ui;
namespace uit = ui::testing;
using settings::TMainForm;

namespace {

struct MainFormTest : ::testing::Test {
    void SetUp() override { Form = std::make_unique<TMainForm>(nullptr); }
    void Show() {
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->BoardImage1->PositionKnown(); }));
    }
    std::unique_ptr<TMainForm> Form;
};

std::vector<std::string> ComponentNames(const TComponent& owner) {
    std::vector<std::string> names;
    for (int i = 0; i < owner.ComponentCount(); ++i)
        names.push_back(owner.Components(i)->Name());
    return names;
}

} // namespace

// The creation order is the stacking order among siblings and, later, the order of the
// highlights' menu entries, so it is part of the form.
TEST_F(MainFormTest, CreatesTheComponentsInTheStoredOrder) {
    EXPECT_EQ(ComponentNames(*Form), (std::vector<std::string>{"BoardImage1",
                                                               "DACRangeHighlight",
                                                               "SeDiffHighlight",
                                                               "UniHighlight",
                                                               "DACRangePanel",
                                                               "Label2",
                                                               "DARangeJumperAA",
                                                               "DARangeJumperA5",
                                                               "DARangeJumperBA",
                                                               "DARangeJumperB5",
                                                               "DACRangeBoxA",
                                                               "DACRangeBoxB",
                                                               "SEDiffPanel",
                                                               "SeDiff1",
                                                               "SeDiff2",
                                                               "Label15",
                                                               "Label16",
                                                               "SEDiffBox",
                                                               "ADRangePanel",
                                                               "ADRangeJumperU1",
                                                               "ADRangeJumperU0",
                                                               "Label22",
                                                               "ADRangeJumperA1",
                                                               "ADRangeJumperA0",
                                                               "Label5",
                                                               "ADRangeBox",
                                                               "MainMenu1",
                                                               "File1",
                                                               "Exit2",
                                                               "Help1",
                                                               "Howtousethisprogram1",
                                                               "TechnicalSupport1",
                                                               "SetSup"}));
    // The option panels are the form's own controls until their popups take them.
    const std::vector<TControl*> controls{Form->BoardImage1, Form->DACRangePanel, Form->SEDiffPanel,
                                          Form->ADRangePanel};
    ASSERT_EQ(Form->ControlCount(), static_cast<int>(controls.size()));
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(Form->Controls(static_cast<int>(i)), controls[i]) << i;
}

TEST_F(MainFormTest, FieldsAndReferencesReachTheStoredComponents) {
    const std::vector<std::pair<TComponent*, std::string>> fields{
        {Form->BoardImage1, "BoardImage1"},
        {Form->MainMenu1, "MainMenu1"},
        {Form->File1, "File1"},
        {Form->Exit2, "Exit2"},
        {Form->Help1, "Help1"},
        {Form->Howtousethisprogram1, "Howtousethisprogram1"},
        {Form->TechnicalSupport1, "TechnicalSupport1"}};
    for (const auto& [field, name] : fields)
        EXPECT_EQ(field, Form->FindComponent(name)) << name;
    EXPECT_EQ(Form->Menu(), Form->MainMenu1);
    EXPECT_EQ(Form->BoardImage1->Menu(), Form->MainMenu1);
    EXPECT_EQ(Form->BoardImage1->Parent(), Form.get());
    EXPECT_EQ(Form->Exit2->Parent(), Form->File1);
    EXPECT_EQ(Form->TechnicalSupport1->Parent(), Form->Help1);
    EXPECT_FALSE(Form->IsLoading());
}

// The JPEG format is registered before the form loads, since the photograph is decoded then.
TEST_F(MainFormTest, TheBoardHoldsTheDecodedPhotograph) {
    const TGraphic* photograph = Form->BoardImage1->Picture()->Graphic();
    ASSERT_NE(photograph, nullptr);
    EXPECT_EQ(photograph->ClassName(), "TJPEGImage");
    EXPECT_EQ(photograph->Width(), 600);
    EXPECT_EQ(photograph->Height(), 299);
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
