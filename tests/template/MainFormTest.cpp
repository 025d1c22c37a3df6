#include "template/MainForm.h"
#include "SetupCtrls/BoardView/PopupForm.h"
#include "ui/controls/Label.h"
#include "ui/core/Application.h"
#include "ui/core/ProgramInfo.h"
#include "ui/core/Screen.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace ui;
namespace uit = ui::testing;
using cardtemplate::TMainForm;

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
                                                               "About1",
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
        {Form->TechnicalSupport1, "TechnicalSupport1"},
        {Form->About1, "About1"}};
    for (const auto& [field, name] : fields)
        EXPECT_EQ(field, Form->FindComponent(name)) << name;
    EXPECT_EQ(Form->Menu(), Form->MainMenu1);
    EXPECT_EQ(Form->BoardImage1->Menu(), Form->MainMenu1);
    EXPECT_EQ(Form->BoardImage1->Parent(), Form.get());
    EXPECT_EQ(Form->Exit2->Parent(), Form->File1);
    EXPECT_EQ(Form->TechnicalSupport1->Parent(), Form->Help1);
    EXPECT_EQ(Form->About1->Parent(), Form->Help1);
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
              (std::vector<std::string>{"H&ow to use this program", "&Technical Support", "&About"}));
}

// Help, About shows what the program that runs the form says of itself.
TEST_F(MainFormTest, HelpAboutShowsTheProgramsAboutBox) {
    const TProgramInfo before = Application->ProgramInfo();
    const TProgramInfo settings{"MX-4820 Settings", "9.8.7", "Jumper set-up assistant", "Terms", "Setup"};
    Application->SetProgramInfo(settings);
    uit::TMessageBoxRecorder boxes;
    uit::TriggerMenu(Form.get(), {"&Help", "&About"});
    Application->SetProgramInfo(before);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Caption, "About MX-4820 Settings");
    EXPECT_EQ(boxes.Boxes[0].Text, AboutText(settings));
}

// What the stored form gives the option panels and their children: where each sits, its tab
// order among its siblings (-1 for a control without a window) and its texts: a label's caption,
// a selector's items, a panel's lines, blanks and "±" as written.
TEST_F(MainFormTest, TheOptionPanelsHoldTheStoredPositionsTabOrdersAndTexts) {
    struct Row {
        const char* Name;
        TRect Bounds;
        int TabOrder;
        std::vector<std::string> Texts;
    };
    const Row rows[] = {
        {"DACRangePanel", Bounds(376, 0, 217, 113), 1, {"Select the output ranges the DAC will use."}},
        {"Label2", Bounds(144, 16, 41, 17), -1, {"10V"}},
        {"DARangeJumperAA", Bounds(104, 8, 34, 17), -1, {}},
        {"DARangeJumperA5", Bounds(68, 8, 34, 17), -1, {}},
        {"DARangeJumperBA", Bounds(104, 25, 34, 17), -1, {}},
        {"DARangeJumperB5", Bounds(68, 25, 34, 17), -1, {}},
        {"DACRangeBoxA", Bounds(8, 81, 97, 21), 0, {"DAC A: 0-5V", "DAC A: 0-10V"}},
        {"DACRangeBoxB", Bounds(112, 81, 97, 21), 1, {"DAC B: 0-5V", "DAC B: 0-10V"}},
        {"SEDiffPanel", Bounds(16, 520, 193, 129), 2, {"Choose the mode for the channels. "}},
        {"SeDiff1", Bounds(79, 24, 18, 43), -1, {}},
        {"SeDiff2", Bounds(97, 24, 18, 43), -1, {}},
        {"Label15", Bounds(56, 72, 81, 17), -1, {"8 CH BAL"}},
        {"Label16", Bounds(56, 4, 81, 17), -1, {"16 CH SE"}},
        {"SEDiffBox",
         Bounds(8, 96, 177, 21),
         0,
         {"8 Channel Differential mode", "16 Channel Single Ended mode"}},
        {"ADRangePanel",
         Bounds(424, 520, 193, 105),
         3,
         {"These jumpers select the base A/D range of the card. Note that the card also has "
          "software-controlled "
          "gain, which divides the range selected here by 1, 2, 5, or 10."}},
        {"ADRangeJumperU1", Bounds(111, 42, 43, 18), -1, {}},
        {"ADRangeJumperU0", Bounds(111, 24, 43, 18), -1, {}},
        {"Label22", Bounds(96, 8, 73, 17), -1, {"   BIP UNIP"}},
        {"ADRangeJumperA1", Bounds(39, 42, 43, 18), -1, {}},
        {"ADRangeJumperA0", Bounds(39, 24, 43, 18), -1, {}},
        {"Label5", Bounds(24, 8, 73, 17), -1, {"GNHI GNLO"}},
        {"ADRangeBox", Bounds(8, 75, 177, 21), 0, {"±5V", "±10V", "0-10V", "0-10V(Low Res)"}},
    };
    for (const Row& row : rows) {
        auto* control = dynamic_cast<TControl*>(Form->FindComponent(row.Name));
        ASSERT_NE(control, nullptr) << row.Name;
        EXPECT_EQ(control->BoundsRect(), row.Bounds) << row.Name;
        auto* windowed = dynamic_cast<TWinControl*>(control);
        EXPECT_EQ(windowed ? windowed->TabOrder() : -1, row.TabOrder) << row.Name;
        std::vector<std::string> texts;
        if (auto* label = dynamic_cast<TLabel*>(control))
            texts = {label->Caption()};
        else if (auto* box = dynamic_cast<TComboBox*>(control))
            texts = box->Items()->ToVector();
        else if (auto* panel = dynamic_cast<setupctrls::TRadioPanel*>(control))
            texts = panel->Lines()->ToVector();
        EXPECT_EQ(texts, row.Texts) << row.Name;
    }
}

// The highlights enter themselves in the menu when the board is first painted, in their
// creation order, between File and Help.
TEST_F(MainFormTest, AfterTheFirstPaintTheSettingsGroupSitsBetweenFileAndHelp) {
    Show();
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->UniHighlight->Prepared(); }));
    EXPECT_EQ(uit::MenuBarCaptions(Form.get()), (std::vector<std::string>{"&File", "&Settings", "&Help"}));
    const TMenuItem* group = Form->MainMenu1->Items()->Items(1);
    EXPECT_EQ(group->Name(), "Settings1");
    std::vector<std::string> names, captions;
    for (int i = 0; i < group->Count(); ++i) {
        names.push_back(group->Items(i)->Name());
        captions.push_back(group->Items(i)->Caption());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DACRangeSelection1", "SingleEndedDifferential1",
                                               "ADRangeSelection1"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"DAC &Range Selection", "&Single Ended/Differential",
                                                  "&A/D Range Selection"}));
    EXPECT_EQ(Form->FindComponent("Settings1"), group) << "the main form owns the entries it gained";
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

// At ratio 2 the board shows the photograph rendered at twice the resolution, with the circles
// shaded over it: finer than the board at ratio 1 enlarged.
TEST_F(MainFormTest, TheBoardAtRatio2ShowsTheSharpPhotograph) {
    auto board = [](double ratio) {
        TMainForm form(nullptr);
        if (ratio == 1)
            uit::ShowAndWait(&form);
        else
            uit::ShowAtRatio(&form, ratio);
        EXPECT_TRUE(uit::WaitUntil([&] { return form.SeDiffHighlight->Prepared(); }));
        // The single-ended/differential jumpers, their circle and the silkscreen around them.
        return uit::Crop(*uit::Grab(form.BoardImage1), DevicePixelRect(Rect(60, 0, 240, 75), ratio));
    };
    const auto pictures = uit::AtRatio2AndEnlarged("settings-board", board);
    ASSERT_EQ(pictures.Sharp->PixelWidth(), pictures.Enlarged->PixelWidth());
    EXPECT_TRUE(uit::HasFinerDetailThanDoubled(*pictures.Sharp));
}

// The texts of the main form and of an option's popup stand out from their backgrounds (contrast
// 4.5 or more) in the default palette and in a dark one: the popups follow the palette, the
// header stays black on the form's white.
// As the program's main form, which the frame is built for.
class MainFormInAPalette : public MainFormTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        Application->SetMainForm(Form.get());
    }
    void TearDown() override {
        Application->OnIdle = nullptr;
        Application->SetMainForm(nullptr);
    }
};

TEST_P(MainFormInAPalette, TheHeaderAndAPopupAreReadable) {
    std::optional<uit::TDarkPalette> dark;
    if (GetParam())
        dark.emplace();
    Show();
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->SetSup->HeaderLabel() != nullptr; }));
    uit::TriggerMenu(Form.get(), {"&Settings", "DAC &Range Selection"});
    setupctrls::TPopupForm* popup = Form->DACRangeHighlight->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(uit::WaitUntil([&] { return popup->Visible() && uit::Exposed(popup); }));
    TLabel* header = Form->SetSup->HeaderLabel();
    const std::vector<uit::TShownText> onPopup = {
        {"explanation", popup->StatusMemo, uit::EmptyCaption(popup->StatusMemo)},
        {"range label", Form->Label2, uit::EmptyCaption(Form->Label2)},
        {"DAC A selector", Form->DACRangeBoxA,
         [&] {
             Form->DACRangeBoxA->SetItemIndex(-1);
         }},
        {"DAC B selector", Form->DACRangeBoxB,
         [&] {
             Form->DACRangeBoxB->SetItemIndex(-1);
         }},
        {"previous button", popup->PreviousButton, uit::EmptyCaption(popup->PreviousButton)},
        {"next button", popup->NextButton, uit::EmptyCaption(popup->NextButton)},
        {"done button", popup->DoneButton, uit::EmptyCaption(popup->DoneButton)},
    };
    uit::SaveLook(*uit::Grab(popup), GetParam() ? "settings-popup-dark" : "settings-popup-default");
    auto measured = uit::MeasureTexts(popup, onPopup);
    const auto onForm = uit::MeasureTexts(Form.get(), {{"header", header, [&] {
                                                            header->SetCaption("");
                                                        }}});
    measured.insert(measured.end(), onForm.begin(), onForm.end());
    for (const auto& text : measured) {
        EXPECT_GT(text.Colours.Pixels, 0) << text.Name << " was not seen";
        EXPECT_GE(text.Contrast, 4.5) << text.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, MainFormInAPalette, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Default"; });
