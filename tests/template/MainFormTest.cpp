// Settings' main form as its stored form and part make it: the components in their order, the
// photograph, the menus, the texts and what the stored places and order do (the panels drawn as
// the card is printed, popups beside the circles, Tab from selector to selector), and the window.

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
using setupctrls::TBoardHighlight;
using setupctrls::TRadioPanel;

namespace {

// Each test gets its own form, built without an owner and not yet shown. Tests of the stored state
// (components, texts, places) read it as it stands, while tests of popups, focus, the Settings
// menu or the window call Show first, because those exist only once the board has been painted.
struct MainFormTest : ::testing::Test {
    void SetUp() override { Form = std::make_unique<TMainForm>(nullptr); }
    // Waits past the showing itself until the board knows its position, so that places read
    // afterwards are settled. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void Show() {
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->BoardImage1->PositionKnown(); }));
    }
    // Owned by the fixture, so the form outlives the test body and TearDown and is destroyed with
    // the fixture object.
    std::unique_ptr<TMainForm> Form;
};

// Walks what the owner owns, not what is parented to it. Hence the form's list also holds the
// labels, jumpers and selectors that sit inside the panels, and the menu items, which are not
// controls at all.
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
    // The whole list is compared, so a missing, added or swapped component fails. It must be read
    // before the form is painted, since the Settings entries that come with the first paint are
    // owned by the form too.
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
                                                               "SaveJumperSheet1",
                                                               "PrintJumperSheet1",
                                                               "Exit2",
                                                               "Help1",
                                                               "Howtousethisprogram1",
                                                               "TechnicalSupport1",
                                                               "About1",
                                                               "SetSup"}));
    // The option panels are the form's own controls until their popups take them.
    const std::vector<TControl*> controls{Form->BoardImage1, Form->DACRangePanel, Form->SEDiffPanel,
                                          Form->ADRangePanel};
    // The count is asserted first so that the loop cannot index past the form's controls. Only
    // four of the owned components count here, as the others have a panel as parent or are not
    // controls.
    ASSERT_EQ(Form->ControlCount(), static_cast<int>(controls.size()));
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(Form->Controls(static_cast<int>(i)), controls[i]) << i;
}

TEST_F(MainFormTest, FieldsAndReferencesReachTheStoredComponents) {
    // Each typed field is set against the component found under its stored name. Comparing the
    // pointers, not the names, shows that the field holds that very object.
    const std::vector<std::pair<TComponent*, std::string>> fields{
        {Form->BoardImage1, "BoardImage1"},
        {Form->MainMenu1, "MainMenu1"},
        {Form->File1, "File1"},
        {Form->SaveJumperSheet1, "SaveJumperSheet1"},
        {Form->Exit2, "Exit2"},
        {Form->Help1, "Help1"},
        {Form->Howtousethisprogram1, "Howtousethisprogram1"},
        {Form->TechnicalSupport1, "TechnicalSupport1"},
        {Form->About1, "About1"}};
    for (const auto& [field, name] : fields)
        EXPECT_EQ(field, Form->FindComponent(name)) << name;
    // References from one component to another: the form and the board share one menu, and the
    // items hang under their groups.
    EXPECT_EQ(Form->Menu(), Form->MainMenu1);
    EXPECT_EQ(Form->BoardImage1->Menu(), Form->MainMenu1);
    EXPECT_EQ(Form->BoardImage1->Parent(), Form.get());
    EXPECT_EQ(Form->Exit2->Parent(), Form->File1);
    EXPECT_EQ(Form->TechnicalSupport1->Parent(), Form->Help1);
    EXPECT_EQ(Form->About1->Parent(), Form->Help1);
    // The constructor has to finish the loading, so a form fresh from it no longer counts as
    // loading.
    EXPECT_FALSE(Form->IsLoading());
}

// The JPEG format is registered before the form loads, since the photograph is decoded then.
TEST_F(MainFormTest, TheBoardHoldsTheDecodedPhotograph) {
    // The size is read off the decoded picture, so a photograph that was stored but not decoded
    // would fail here. The centring test further down relies on the same 600 by 299.
    const TGraphic* photograph = Form->BoardImage1->Picture()->Graphic();
    ASSERT_NE(photograph, nullptr);
    EXPECT_EQ(photograph->ClassName(), "TJPEGImage");
    EXPECT_EQ(photograph->Width(), 600);
    EXPECT_EQ(photograph->Height(), 299);
}

TEST_F(MainFormTest, MenuBarReadsFileAndHelp) {
    // Read before the form is shown, so the bar has two groups and Help is at index 1. After the
    // first paint Settings takes index 1 and Help moves to 2.
    EXPECT_EQ(uit::MenuBarCaptions(Form.get()), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(uit::MenuCaptions(Form.get(), 0),
              (std::vector<std::string>{"Save Jumper Sheet…", "Print Jumper Sheet…", "&Exit"}));
    EXPECT_EQ(Form->SaveJumperSheet1->ShortCut(), "Ctrl+S");
    EXPECT_EQ(Form->PrintJumperSheet1->ShortCut(), "Ctrl+P");
    EXPECT_EQ(uit::MenuCaptions(Form.get(), 1),
              (std::vector<std::string>{"H&ow to use this program", "&Technical Support", "&About"}));
}

// Help, About shows what the program that runs the form says of itself.
TEST_F(MainFormTest, HelpAboutShowsTheProgramsAboutBox) {
    // The program info belongs to the application, which the tests of one process share, so the
    // old value is kept to be put back.
    const TProgramInfo before = Application->ProgramInfo();
    const TProgramInfo settings{"MX-4820 Settings", "9.8.7", "Jumper set-up assistant", "Terms", "Setup"};
    Application->SetProgramInfo(settings);
    // The recorder must exist before the menu is triggered, so that the About box lands in its
    // list.
    uit::TMessageBoxRecorder boxes;
    uit::TriggerMenu(Form.get(), {"&Help", "&About"});
    // Put back before the first ASSERT, because a failing ASSERT returns at once and would leave
    // the made-up program info to later tests.
    Application->SetProgramInfo(before);
    // Exactly one box is required, which also makes reading Boxes[0] valid.
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Caption, "About MX-4820 Settings");
    EXPECT_EQ(boxes.Boxes[0].Text, AboutText(settings));
}

// The texts that the stored part gives the option panels and their children: a label's caption,
// a selector's items, a panel's lines, blanks and "±" as written.
TEST_F(MainFormTest, TheOptionPanelsShowTheirStoredTexts) {
    // Texts holds one entry for a label, one per item for a selector and one per line for a panel,
    // so a single comparison serves all three kinds.
    struct Row {
        const char* Name;
        std::vector<std::string> Texts;
    };
    const Row rows[] = {
        {"DACRangePanel", {"Select the output ranges the DAC will use."}},
        {"Label2", {"10V"}},
        {"DACRangeBoxA", {"DAC A: 0-5V", "DAC A: 0-10V"}},
        {"DACRangeBoxB", {"DAC B: 0-5V", "DAC B: 0-10V"}},
        {"SEDiffPanel", {"Choose the mode for the channels. "}},
        {"Label15", {"8 CH BAL"}},
        {"Label16", {"16 CH SE"}},
        {"SEDiffBox", {"8 Channel Differential mode", "16 Channel Single Ended mode"}},
        {"ADRangePanel",
         {"These jumpers select the base A/D range of the card. Note that the card also has "
          "software-controlled "
          "gain, which divides the range selected here by 1, 2, 5, or 10."}},
        {"Label22", {"   BIP UNIP"}},
        {"Label5", {"GNHI GNLO"}},
        {"ADRangeBox", {"±5V", "±10V", "0-10V", "0-10V(Low Res)"}},
    };
    // The kind of component decides where its texts are read. A name that is not found, or a
    // component of another kind, passes through all three casts and leaves texts empty; since
    // every row expects at least one text, that fails instead of passing unnoticed.
    for (const Row& row : rows) {
        TComponent* component = Form->FindComponent(row.Name);
        std::vector<std::string> texts;
        if (auto* label = dynamic_cast<TLabel*>(component))
            texts = {label->Caption()};
        else if (auto* box = dynamic_cast<TComboBox*>(component))
            texts = box->Items()->ToVector();
        else if (auto* panel = dynamic_cast<TRadioPanel*>(component))
            texts = panel->Lines()->ToVector();
        EXPECT_EQ(texts, row.Texts) << row.Name;
    }
}

namespace {

// Touching edges pass: a ending at 50 is left of b starting at 50, but not of b starting at 49.
bool LeftOf(const TRect& a, const TRect& b) {
    return a.Right <= b.Left;
}
// Y grows downwards, so the upper rectangle has the smaller values. Touching edges pass here too.
bool Above(const TRect& a, const TRect& b) {
    return a.Bottom <= b.Top;
}
// On one line: a reaches past b's middle.
bool SameRow(const TRect& a, const TRect& b) {
    // Not symmetric, since only b's middle is tested. With a from 10 to 30 and b from 0 to 100,
    // b's middle is 50 and the answer is no; with the two exchanged, the middle is 20, within 0 to
    // 100, and the answer is yes. The order of First and Second in the table therefore matters.
    return a.Top < (b.Top + b.Bottom) / 2 && (b.Top + b.Bottom) / 2 < a.Bottom;
}
// The same test across: b's middle must lie strictly between a's left and right edges.
bool SameColumn(const TRect& a, const TRect& b) {
    return a.Left < (b.Left + b.Right) / 2 && (b.Left + b.Right) / 2 < a.Right;
}

// How one control of a panel stands to another, as the user reads the drawing.
using TRelation = bool (*)(const TRect& first, const TRect& second);
// Both parts are needed: LeftOf alone would accept a control far above or below the other.
bool LeftInRow(const TRect& a, const TRect& b) {
    return LeftOf(a, b) && SameRow(a, b);
}
// Likewise, Above alone would accept a control well off to one side.
bool OverInColumn(const TRect& a, const TRect& b) {
    return Above(a, b) && SameColumn(a, b);
}
// Above gets its arguments exchanged to mean under, but SameColumn keeps them as given, so it is
// still the second control's middle that must fall within the first one's width.
bool UnderInColumn(const TRect& a, const TRect& b) {
    return Above(b, a) && SameColumn(a, b);
}
// A label over a column: its middle above the column's top, the column's middle under it.
bool Heads(const TRect& label, const TRect& column) {
    // Looser than Above, as the label may reach into the column. A label from 10 to 24 over a
    // column starting at 20 fails Above, since 24 is more than 20, but passes here with its middle
    // at 17.
    return (label.Top + label.Bottom) / 2 < column.Top && SameColumn(label, column);
}
// True when the two overlap in height by at least one line, whichever comes first; 10 to 20 and 20
// to 30 do not overlap. It suits the 10V label, which has to stand beside two rows at once, where
// SameRow would ask for the middle of each.
bool SharesLines(const TRect& a, const TRect& b) {
    return a.Top < b.Bottom && b.Top < a.Bottom;
}
// Strictly higher than wide, so a square counts neither as upright here nor as flat below.
bool BothUpright(const TRect& a, const TRect& b) {
    return a.Height() > a.Width() && b.Height() > b.Width();
}
// The counterpart for jumpers lying on their side, again with both controls having to qualify.
bool BothFlat(const TRect& a, const TRect& b) {
    return a.Width() > a.Height() && b.Width() > b.Height();
}

// One row of the layout table: Holds is called with the bounds of First, then of Second, and Name
// is the text a failure shows.
struct TPlacement {
    const char* Name;
    const char* First;
    const char* Second;
    TRelation Holds;
};

} // namespace

// What the stored places do: each panel shows its jumpers and labels as the card's print does, and
// its selector below them, all within the panel.
TEST_F(MainFormTest, TheOptionPanelsLayTheirControlsOutAsTheCardIsPrinted) {
    // Read each row as First, relation, Second. "8 CH BAL below the mode jumpers", for example, is
    // UnderInColumn with Label15 first: SeDiff2 must end above Label15's top, and its middle must
    // lie within the label's width.
    const TPlacement placements[] = {
        {"DAC A's row: 0-5 V left, 0-10 V right", "DARangeJumperA5", "DARangeJumperAA", LeftInRow},
        {"DAC B's row: 0-5 V left, 0-10 V right", "DARangeJumperB5", "DARangeJumperBA", LeftInRow},
        {"DAC A's row over DAC B's, left", "DARangeJumperA5", "DARangeJumperB5", OverInColumn},
        {"DAC A's row over DAC B's, right", "DARangeJumperAA", "DARangeJumperBA", OverInColumn},
        {"the 10V label right of the right-hand column", "DARangeJumperAA", "Label2", LeftOf},
        {"the 10V label beside DAC A's row", "Label2", "DARangeJumperAA", SharesLines},
        {"the 10V label beside DAC B's row", "Label2", "DARangeJumperBA", SharesLines},
        {"DAC A's selector left of DAC B's", "DACRangeBoxA", "DACRangeBoxB", LeftInRow},
        {"the DAC selectors below the jumpers", "DARangeJumperB5", "DACRangeBoxA", Above},
        {"the mode jumpers side by side", "SeDiff1", "SeDiff2", LeftInRow},
        {"the mode jumpers stand upright", "SeDiff1", "SeDiff2", BothUpright},
        {"16 CH SE above the mode jumpers", "Label16", "SeDiff1", OverInColumn},
        {"8 CH BAL below the mode jumpers", "Label15", "SeDiff2", UnderInColumn},
        {"the mode selector below its labels", "Label15", "SEDiffBox", Above},
        {"the A pair, A0 over A1", "ADRangeJumperA0", "ADRangeJumperA1", OverInColumn},
        {"the U pair, U0 over U1", "ADRangeJumperU0", "ADRangeJumperU1", OverInColumn},
        {"the A pair left of the U pair", "ADRangeJumperA0", "ADRangeJumperU0", LeftInRow},
        {"the A/D jumpers lie flat", "ADRangeJumperA0", "ADRangeJumperU1", BothFlat},
        {"GNHI GNLO heads the A pair", "Label5", "ADRangeJumperA0", Heads},
        {"BIP UNIP heads the U pair", "Label22", "ADRangeJumperU0", Heads},
        {"the A/D selector below the jumpers", "ADRangeJumperU1", "ADRangeBox", Above},
    };
    // The form is not shown here, so the panels still hold their controls at the stored places.
    for (const TPlacement& p : placements) {
        const auto* first = dynamic_cast<const TControl*>(Form->FindComponent(p.First));
        const auto* second = dynamic_cast<const TControl*>(Form->FindComponent(p.Second));
        // A misspelt name or a component that is not a control gives null and stops the test
        // before its bounds are read.
        ASSERT_TRUE(first && second) << p.Name;
        // Bounds are relative to the parent, so two rectangles can be compared only when both
        // controls sit in the same panel.
        ASSERT_EQ(first->Parent(), second->Parent()) << p.Name;
        EXPECT_TRUE(p.Holds(first->BoundsRect(), second->BoundsRect()))
            << p.Name << ": " << p.First << " and " << p.Second;
    }
    // A control lies wholly within its panel exactly when cutting its bounds to the client area
    // changes nothing. In a client area 200 wide, a control from 180 to 220 would be cut to 180 to
    // 200 and fail.
    for (const TRadioPanel* panel : {Form->DACRangePanel, Form->SEDiffPanel, Form->ADRangePanel})
        for (int i = 0; i < panel->ControlCount(); ++i)
            EXPECT_EQ(IntersectRect(panel->ClientRect(), panel->Controls(i)->BoundsRect()),
                      panel->Controls(i)->BoundsRect())
                << panel->Controls(i)->Name() << " lies within " << panel->Name();
}

// The panels' places on the form decide where their popups open: beside the board's circles,
// never over one, so that the pointer can go from a circle onto its popup.
TEST_F(MainFormTest, NoPopupOpensOverACircle) {
    Show();
    // UniHighlight is the last of the three in creation order. Its being prepared is taken as the
    // sign that the Settings entries, which the loop opens by title, are there.
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->UniHighlight->Prepared(); }));
    const std::vector<TBoardHighlight*> highlights{Form->DACRangeHighlight, Form->SeDiffHighlight,
                                                   Form->UniHighlight};
    // Each popup is checked against all three circles, its own included, which makes nine pairs.
    for (TBoardHighlight* opened : highlights) {
        uit::TriggerMenu(Form.get(), {"&Settings", opened->Title()});
        ASSERT_NE(opened->Popup(), nullptr) << opened->Name();
        // The popup is a window of its own with bounds on the screen, whereas a circle's place is
        // relative to its parent. The circle's corner is therefore converted to screen coordinates
        // before the two are intersected.
        const TRect popup = opened->Popup()->BoundsRect();
        for (const TBoardHighlight* circle : highlights) {
            const TPoint corner = circle->ClientToScreen({0, 0});
            const TRect onScreen = Bounds(corner.X, corner.Y, circle->Width(), circle->Height());
            EXPECT_TRUE(IntersectRect(popup, onScreen).IsEmpty())
                << opened->Name() << "'s popup over " << circle->Name();
        }
    }
}

// Tab walks a popup's selectors in their stored order.
TEST_F(MainFormTest, TabGoesFromDacAsSelectorToDacBs) {
    Show();
    uit::TriggerMenu(Form.get(), {"&Settings", "DAC &Range Selection"});
    TCustomForm* popup = Form->DACRangeHighlight->Popup();
    ASSERT_NE(popup, nullptr);
    // Focus may arrive after the call returns, so it is awaited before the key is sent; otherwise
    // Tab could start from another control.
    Form->DACRangeBoxA->SetFocus();
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->DACRangeBoxA->Focused(); }));
    // The key goes to the popup's window, because the selectors have moved there from the main
    // form. The form's fields still point to the same controls.
    uit::PressKeyInWindow(popup, "Tab");
    EXPECT_TRUE(uit::WaitUntil([&] { return Form->DACRangeBoxB->Focused(); }));
}

// The highlights enter themselves in the menu when the board is first painted, in their
// creation order, between File and Help.
TEST_F(MainFormTest, AfterTheFirstPaintTheSettingsGroupSitsBetweenFileAndHelp) {
    Show();
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->UniHighlight->Prepared(); }));
    EXPECT_EQ(uit::MenuBarCaptions(Form.get()), (std::vector<std::string>{"&File", "&Settings", "&Help"}));
    // Index 1 is the place between File at 0 and Help at 2, as the captions just compared show.
    const TMenuItem* group = Form->MainMenu1->Items()->Items(1);
    EXPECT_EQ(group->Name(), "Settings1");
    std::vector<std::string> names, captions;
    // Names and captions are gathered in one pass, so equal positions in the two lists belong to
    // the same entry. Each expected name is the caption without its spaces and signs, followed by
    // 1: "&A/D Range Selection" goes with ADRangeSelection1.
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

// The stored place of the board, 136 and 192, stays readable as its design position, while Left
// and Top follow the window. In a form 1920 wide, Left would be (1920 - 600) / 2 = 660.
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

// The new size may come only after the state is set, so the width is awaited before the rest is
// read. The halves are whole numbers: on a screen 1920 wide, Left is (1920 - 873) / 2 = 523, the
// remainder being dropped.
TEST_F(MainFormTest, RestoringGivesTheStoredSizeCentredOnTheScreen) {
    Show();
    Form->SetWindowState(TWindowState::wsNormal);
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->Width() == 873; }));
    EXPECT_EQ(Form->Height(), 737);
    EXPECT_EQ(Form->Left(), (Screen->Width() - 873) / 2);
    EXPECT_EQ(Form->Top(), (Screen->Height() - 737) / 2);
}

// Nothing is awaited, so the form has to be hidden by the time the menu call returns. The fixture
// still owns the object, which is why Visible can be asked after closing.
TEST_F(MainFormTest, FileExitClosesTheForm) {
    Show();
    uit::TriggerMenu(Form.get(), {"&File", "&Exit"});
    EXPECT_FALSE(Form->Visible());
}

// At ratio 2 the board shows the photograph rendered at twice the resolution, with the circles
// shaded over it: finer than the board at ratio 1 enlarged.
TEST_F(MainFormTest, TheBoardAtRatio2ShowsTheSharpPhotograph) {
    // Builds a separate form for each ratio instead of using the fixture's, so each picture comes
    // from a form first shown at that ratio. The wait uses EXPECT because ASSERT returns without a
    // value, which a lambda returning a picture does not allow. The crop is given in the form's
    // own units and converted to device pixels, so both ratios cut out the same part of the board.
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
    // Both pictures must have the same width in pixels before the finer detail of the sharp one
    // means anything.
    ASSERT_EQ(pictures.Sharp->PixelWidth(), pictures.Enlarged->PixelWidth());
    EXPECT_TRUE(uit::HasFinerDetailThanDoubled(*pictures.Sharp));
}

// The texts of the main form and of an option's popup stand out from their backgrounds (contrast
// 4.5 or more) in the default palette and in a dark one: the popups follow the palette, the
// header stays black on the form's white.
// As the program's main form, which the frame is built for.
class MainFormInAPalette : public MainFormTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base SetUp comes first, since it creates the form that is then made the main one.
    void SetUp() override {
        MainFormTest::SetUp();
        Application->SetMainForm(Form.get());
    }
    // Runs before the fixture destroys the form, so the application is not left pointing to a form
    // that is gone. OnIdle is cleared as well, so no handler set during the test stays behind.
    void TearDown() override {
        Application->OnIdle = nullptr;
        Application->SetMainForm(nullptr);
    }
};

TEST_P(MainFormInAPalette, TheHeaderAndAPopupAreReadable) {
    // The optional creates the dark palette only for the true parameter and keeps it until the
    // test ends. It comes before Show, so the form is painted in that palette from the start.
    std::optional<uit::TDarkPalette> dark;
    if (GetParam())
        dark.emplace();
    Show();
    // The header label can still be null just after showing, and it is read further down.
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->SetSup->HeaderLabel() != nullptr; }));
    uit::TriggerMenu(Form.get(), {"&Settings", "DAC &Range Selection"});
    setupctrls::TPopupForm* popup = Form->DACRangeHighlight->Popup();
    ASSERT_NE(popup, nullptr);
    // Visible alone is not enough for taking a picture; the window must also have been exposed on
    // the screen.
    ASSERT_TRUE(uit::WaitUntil([&] { return popup->Visible() && uit::Exposed(popup); }));
    TLabel* header = Form->SetSup->HeaderLabel();
    // Each entry gives a name for messages, the control, and an action that takes its text away. A
    // selector's text is its chosen item, so it is emptied by choosing none, index -1, rather than
    // through a caption.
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
    // The picture is saved before measuring, while all the texts are still in place.
    uit::SaveLook(*uit::Grab(popup), GetParam() ? "settings-popup-dark" : "settings-popup-default");
    // The popup and the main form are separate windows, so their texts are measured in two calls
    // and the results joined for one loop.
    auto measured = uit::MeasureTexts(popup, onPopup);
    const auto onForm = uit::MeasureTexts(Form.get(), {{"header", header, [&] {
                                                            header->SetCaption("");
                                                        }}});
    measured.insert(measured.end(), onForm.begin(), onForm.end());
    for (const auto& text : measured) {
        // A text that was not found has no pixels and must fail by itself, whatever contrast is
        // reported for it. Both checks are EXPECTs, so one run reports every text that falls
        // short.
        EXPECT_GT(text.Colours.Pixels, 0) << text.Name << " was not seen";
        EXPECT_GE(text.Contrast, 4.5) << text.Name;
    }
}

// Runs the test once per palette, and the names given here end the test's name, so a single
// palette can be picked with a filter ending in /Dark or /Default.
INSTANTIATE_TEST_SUITE_P(Palettes, MainFormInAPalette, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Default"; });
