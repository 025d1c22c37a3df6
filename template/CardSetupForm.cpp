/*
 * Keeps the selector and the drawn jumpers of each board option on the same setting, whichever of
 * them the user changes. A selector change turns the item index into jumper states; a jumper click
 * brings the selector and the related jumpers into line with it. Loaded must have bound the
 * components before a handler or ItemOfJumpers runs, as these use the pointers unchecked. Saving
 * and printing share one routine that writes the jumper sheet to a page, and differ in where that
 * page comes from.
 */
#include "template/CardSetupForm.h"

#include "SetupCtrls/JumperSheet/JumperSheet.h"
#include "SetupCtrls/Registration.h"
#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/core/ProgramInfo.h"
#include "ui/core/SaveDialog.h"
#include "ui/forms/Registration.h"
#include "ui/graphics/Printer.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace cardtemplate {

using namespace setupctrls;
using ui::TObject;

namespace {

// Each of the two captions goes both to the dialog of its command and to the error box shown when
// that command fails.
const char* const SaveCaption = "Save Jumper Sheet";
const char* const PrintCaption = "Print Jumper Sheet";

// What the save dialog offers, in the order of ui::TPageFormat.
const std::vector<ui::TFileType> SheetFileTypes{{"PDF document", "pdf"}, {"PNG picture", "png"}};

// Callers may pass a masked bit as it is: item & 2 yields 2 or 0, and 2 converts to true, hence
// jsLeft.
TJumperState SideOf(bool left) {
    return left ? TJumperState::jsLeft : TJumperState::jsRight;
}

// Reading with >> skips runs of white space, so double spaces or line breaks in a caption yield no
// empty words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A pair of A/D jumpers under a label of two words, the first over the cap's jsRight side.
void NamePair(TThreeJumper& first, TThreeJumper& second, const ui::TLabel& label) {
    const std::vector<std::string> words = Words(label.Caption());
    if (words.size() != 2)
        return;
    // SetSideTexts takes the jsLeft text first, so the words go in swapped: a caption "X Y" passes
    // Y, then X.
    first.SetSideTexts(words[1], words[0]);
    second.SetSideTexts(words[1], words[0]);
}

} // namespace

TCardSetupForm::TCardSetupForm(ui::TComponent* AOwner) : ui::TForm(AOwner) {
    // The control classes have to be known before a stored form that uses them is read, which a
    // derived constructor does after this one returns.
    ui::RegisterOnce<RegisterSetupCtrls>();
    RegisterHandlers();
}

// Not virtual: TMainForm has its own method of this name, and each constructor calls the one of
// its own class, so both sets of handlers are registered.
void TCardSetupForm::RegisterHandlers() {
    RegisterHandler("DACRangePanelEnter", &TCardSetupForm::DACRangePanelEnter);
    RegisterHandler("DARangeJumperAClick", &TCardSetupForm::DARangeJumperAClick);
    RegisterHandler("DARangeJumperBClick", &TCardSetupForm::DARangeJumperBClick);
    RegisterHandler("DACRangeBoxAChange", &TCardSetupForm::DACRangeBoxAChange);
    RegisterHandler("DACRangeBoxBChange", &TCardSetupForm::DACRangeBoxBChange);
    RegisterHandler("SEDiffPanelEnter", &TCardSetupForm::SEDiffPanelEnter);
    RegisterHandler("SeDiffClick", &TCardSetupForm::SeDiffClick);
    RegisterHandler("SEDiffBoxChange", &TCardSetupForm::SEDiffBoxChange);
    RegisterHandler("ADRangePanelEnter", &TCardSetupForm::ADRangePanelEnter);
    RegisterHandler("ADRangeBoxChange", &TCardSetupForm::ADRangeBoxChange);
    RegisterHandler("ADRangeJumperU0Click", &TCardSetupForm::ADRangeJumperU0Click);
    RegisterHandler("ADRangeJumperU1Click", &TCardSetupForm::ADRangeJumperU1Click);
    RegisterHandler("ADRangeJumperA0Click", &TCardSetupForm::ADRangeJumperA0Click);
    RegisterHandler("ADRangeJumperA1Click", &TCardSetupForm::ADRangeJumperA1Click);
    RegisterHandler("SaveJumperSheet1Click", &TCardSetupForm::SaveJumperSheet1Click);
    RegisterHandler("PrintJumperSheet1Click", &TCardSetupForm::PrintJumperSheet1Click);
}

void TCardSetupForm::Loaded() {
    ui::TForm::Loaded();
    UI_BIND(BoardImage1);
    UI_BIND(DACRangeHighlight);
    UI_BIND(SeDiffHighlight);
    UI_BIND(UniHighlight);
    UI_BIND(DACRangePanel);
    UI_BIND(Label2);
    UI_BIND(DARangeJumperAA);
    UI_BIND(DARangeJumperA5);
    UI_BIND(DARangeJumperBA);
    UI_BIND(DARangeJumperB5);
    UI_BIND(DACRangeBoxA);
    UI_BIND(DACRangeBoxB);
    UI_BIND(SEDiffPanel);
    UI_BIND(SeDiff1);
    UI_BIND(SeDiff2);
    UI_BIND(Label15);
    UI_BIND(Label16);
    UI_BIND(SEDiffBox);
    UI_BIND(ADRangePanel);
    UI_BIND(ADRangeJumperU1);
    UI_BIND(ADRangeJumperU0);
    UI_BIND(Label22);
    UI_BIND(ADRangeJumperA1);
    UI_BIND(ADRangeJumperA0);
    UI_BIND(Label5);
    UI_BIND(ADRangeBox);
    UI_BIND(SetSup);
    // Has to follow the bindings, since it reads the boxes, highlights and labels as well as the
    // jumpers.
    NameJumpers();
}

void TCardSetupForm::NameJumpers() {
    // A converter's jumper carries in its Tag the index of the selector item it stands for, and
    // takes that item's text plus " jumper" as its name. A Tag outside the list is passed over, so
    // that Strings is not asked for an item that is not there.
    for (auto [box, jumpers] : {std::pair{DACRangeBoxA, std::array{DARangeJumperA5, DARangeJumperAA}},
                                std::pair{DACRangeBoxB, std::array{DARangeJumperB5, DARangeJumperBA}}})
        for (TTwoJumper* jumper : jumpers)
            if (jumper->Tag() >= 0 && jumper->Tag() < box->Items()->Count())
                jumper->SetAccessibleName(box->Items()->Strings(jumper->Tag()) + " jumper");
    const auto number = [](const std::string& option, const std::vector<TThreeJumper*>& jumpers) {
        for (size_t i = 0; i < jumpers.size(); ++i)
            jumpers[i]->SetAccessibleName(option + " jumper " + std::to_string(i + 1));
    };
    // In reading order, as the popups show them.
    number(SeDiffHighlight->CaptionText(), {SeDiff1, SeDiff2});
    // Numbering follows the position in this list, counted from 1: A0 is jumper 1, U0 is 2, A1 is
    // 3 and U1 is 4. Reordering the list renames the jumpers.
    number(UniHighlight->CaptionText(), {ADRangeJumperA0, ADRangeJumperU0, ADRangeJumperA1, ADRangeJumperU1});
    for (TThreeJumper* jumper : {SeDiff1, SeDiff2})
        jumper->SetSideTexts(Label15->Caption(), Label16->Caption());
    NamePair(*ADRangeJumperU0, *ADRangeJumperU1, *Label22);
    NamePair(*ADRangeJumperA0, *ADRangeJumperA1, *Label5);
}

// The DAC output ranges --------------------------------------------------------------------

void TCardSetupForm::ShowDacRange(const ui::TComboBox& box, TTwoJumper& fiveVolt, TTwoJumper& tenVolt) {
    // The two conditions are opposites, so exactly one jumper is closed afterwards, and
    // DacRangeItem then finds an answer. An index below 0 closes the ten-volt one.
    fiveVolt.SetClosed(box.ItemIndex() == 0);
    tenVolt.SetClosed(box.ItemIndex() != 0);
}

int TCardSetupForm::DacRangeItem(const TTwoJumper& fiveVolt, const TTwoJumper& tenVolt) {
    if (fiveVolt.Closed() == tenVolt.Closed())
        return -1;
    // The item comes from the closed jumper's Tag, not from which parameter it is, and so agrees
    // with the click handlers, which select by Tag too.
    return (fiveVolt.Closed() ? fiveVolt : tenVolt).Tag();
}

void TCardSetupForm::DACRangePanelEnter(TObject*) {
    DACRangeBoxA->SetItemIndex(0);
    DACRangeBoxB->SetItemIndex(0);
}

// The jumper has already toggled itself; the selector overrules it.
void TCardSetupForm::DARangeJumperAClick(TObject* Sender) {
    // Clicking a closed jumper with Tag 0 has just opened it; item 0 is selected again and the
    // call below closes it, so the converter is not left with both jumpers open.
    DACRangeBoxA->SetItemIndex(static_cast<ui::TComponent*>(Sender)->Tag());
    DACRangeBoxAChange(Sender);
}

void TCardSetupForm::DARangeJumperBClick(TObject* Sender) {
    DACRangeBoxB->SetItemIndex(static_cast<ui::TComponent*>(Sender)->Tag());
    DACRangeBoxBChange(Sender);
}

void TCardSetupForm::DACRangeBoxAChange(TObject*) {
    ShowDacRange(*DACRangeBoxA, *DARangeJumperA5, *DARangeJumperAA);
}

void TCardSetupForm::DACRangeBoxBChange(TObject*) {
    ShowDacRange(*DACRangeBoxB, *DARangeJumperB5, *DARangeJumperBA);
}

// The channel mode -------------------------------------------------------------------------

void TCardSetupForm::SEDiffPanelEnter(TObject*) {
    SEDiffBox->SetItemIndex(0);
}

// The jumper has already stepped; its new side chooses the mode, which sets both.
void TCardSetupForm::SeDiffClick(TObject* Sender) {
    const auto* clicked = static_cast<TThreeJumper*>(Sender);
    // The clicked jumper alone decides, because its partner has not followed yet. If SeDiff1
    // stepped to jsRight, the item is 1, and SEDiffBoxChange then puts SeDiff2 on jsRight as well.
    SEDiffBox->SetItemIndex(SEDiffItem(clicked->JumperState()));
    SEDiffBoxChange(Sender);
}

int TCardSetupForm::SEDiffItem(TJumperState side) {
    // Any state other than jsRight counts as item 0, so a click leads to one of the two modes
    // whatever state the jumper stepped to.
    return side == TJumperState::jsRight ? 1 : 0;
}

void TCardSetupForm::SEDiffBoxChange(TObject*) {
    const TJumperState side = SideOf(SEDiffBox->ItemIndex() == 0);
    SeDiff1->SetJumperState(side);
    SeDiff2->SetJumperState(side);
}

// The A/D base range -----------------------------------------------------------------------

void TCardSetupForm::ADRangePanelEnter(TObject* Sender) {
    ADRangeBox->SetItemIndex(0);
    ADRangeBoxChange(Sender);
}

void TCardSetupForm::ADRangeBoxChange(TObject*) {
    // Without this, an index of -1, which has all its bits set, would pass both masks below and
    // set the jumpers as item 3 does.
    if (ADRangeBox->ItemIndex() < 0)
        ADRangeBox->SetItemIndex(0);
    const int item = ADRangeBox->ItemIndex();
    // Item 2, "0-10V", has bit 1 set and bit 0 clear: the U pair goes to jsLeft and the A pair to
    // jsRight.
    const TJumperState unipolar = SideOf(item & 2);
    ADRangeJumperU0->SetJumperState(unipolar);
    ADRangeJumperU1->SetJumperState(unipolar);
    const TJumperState lowGain = SideOf(item & 1);
    ADRangeJumperA0->SetJumperState(lowGain);
    ADRangeJumperA1->SetJumperState(lowGain);
    ADRangeChanged();
}

int TCardSetupForm::ADRangeItem() const {
    // Reads a missing selection as item 0 without changing the selector, whereas ADRangeBoxChange
    // selects item 0 for real.
    return std::max(ADRangeBox->ItemIndex(), 0);
}

void TCardSetupForm::ADRangeJumperClick(TThreeJumper& clicked) {
    // The pair is told by address, and whatever is not a U jumper is taken for an A jumper; the
    // four click handlers pass nothing else.
    const bool unipolarPair = &clicked == ADRangeJumperU0 || &clicked == ADRangeJumperU1;
    // The partner takes over the clicked jumper's state first, so that U0 and A0 can speak for
    // their pairs in the test below.
    TThreeJumper& first = unipolarPair ? *ADRangeJumperU0 : *ADRangeJumperA0;
    TThreeJumper& second = unipolarPair ? *ADRangeJumperU1 : *ADRangeJumperA1;
    (&clicked == &first ? second : first).SetJumperState(clicked.JumperState());
    // Unipolar with the low gain is "0-10V(Low Res)", which only the selector chooses.
    if (ADRangeJumperU0->JumperState() == TJumperState::jsLeft &&
        ADRangeJumperA0->JumperState() == TJumperState::jsLeft) {
        // The pair that was not clicked gives way. From item 1, with A on jsLeft, a click that
        // steps U1 to jsLeft takes U0 along and sends both A jumpers to jsRight, which makes item
        // 2.
        TThreeJumper& otherFirst = unipolarPair ? *ADRangeJumperA0 : *ADRangeJumperU0;
        TThreeJumper& otherSecond = unipolarPair ? *ADRangeJumperA1 : *ADRangeJumperU1;
        otherFirst.SetJumperState(TJumperState::jsRight);
        otherSecond.SetJumperState(TJumperState::jsRight);
    }
    // Read back from the jumpers once both pairs have settled; earlier it could still give item 3.
    ADRangeBox->SetItemIndex(ADRangeJumperItem());
    ADRangeChanged();
}

int TCardSetupForm::ADRangeJumperItem() const {
    const bool lowGain = ADRangeJumperA0->JumperState() == TJumperState::jsLeft;
    const bool unipolar = ADRangeJumperU0->JumperState() == TJumperState::jsLeft;
    // The reverse of the masks in ADRangeBoxChange: A on jsRight and U on jsLeft give 0 + 2 = 2. A
    // state other than jsLeft leaves its bit at 0.
    return (lowGain ? 1 : 0) + (unipolar ? 2 : 0);
}

void TCardSetupForm::ADRangeJumperU0Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperU0);
}

void TCardSetupForm::ADRangeJumperU1Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperU1);
}

void TCardSetupForm::ADRangeJumperA0Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperA0);
}

void TCardSetupForm::ADRangeJumperA1Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperA1);
}

// What the jumpers stand for ---------------------------------------------------------------

int TCardSetupForm::ItemOfJumpers(const ui::TComboBox& selector) const {
    // Selectors are recognised by address, so only this form's own boxes get an answer.
    if (&selector == DACRangeBoxA)
        return DacRangeItem(*DARangeJumperA5, *DARangeJumperAA);
    if (&selector == DACRangeBoxB)
        return DacRangeItem(*DARangeJumperB5, *DARangeJumperBA);
    if (&selector == SEDiffBox)
        return SeDiff1->JumperState() == SeDiff2->JumperState() ? SEDiffItem(SeDiff1->JumperState()) : -1;
    if (&selector == ADRangeBox) {
        // ADRangeJumperItem looks at U0 and A0 alone, so the pairs have to agree before its answer
        // holds for all four jumpers. Item 3 can come out here, as the selector can set it.
        const bool mirrored = ADRangeJumperU0->JumperState() == ADRangeJumperU1->JumperState() &&
                              ADRangeJumperA0->JumperState() == ADRangeJumperA1->JumperState();
        return mirrored ? ADRangeJumperItem() : -1;
    }
    return -1;
}

// The jumper sheet ------------------------------------------------------------------------

void TCardSetupForm::SaveJumperSheet1Click(TObject*) {
    // The index of the chosen file type is cast to the page format, so SheetFileTypes and
    // ui::TPageFormat have to be extended together and in the same order.
    const ui::TSaveChoice choice = ui::PromptForSaveFileName(SaveCaption, SheetFileTypes);
    if (!choice.Path.empty())
        SaveJumperSheet(choice.Path, static_cast<ui::TPageFormat>(choice.Type));
}

void TCardSetupForm::PrintJumperSheet1Click(TObject*) {
    ui::TPrinter printer;
    if (printer.Prompt(PrintCaption))
        PrintJumperSheet(printer);
}

void TCardSetupForm::SaveJumperSheet(const std::string& path, ui::TPageFormat format) {
    // The file is opened inside the function passed on, not before the call, so that an Exception
    // from opening it is caught in OutputJumperSheet too.
    OutputJumperSheet(SaveCaption, [&] { return ui::NewPageFile(path, format); });
}

void TCardSetupForm::PrintJumperSheet(ui::TPrinter& printer) {
    OutputJumperSheet(PrintCaption, [&] { return printer.NewPage(); });
}

void TCardSetupForm::OutputJumperSheet(const std::string& caption,
                                       const std::function<std::unique_ptr<ui::TPage>()>& newPage) {
    const ui::TProgramInfo& program = ui::Application->ProgramInfo();
    // Only ui::Exception ends in the error box; an exception of another type passes on to the
    // caller.
    try {
        // The page is a temporary: it lives until WriteJumperSheet has returned and is destroyed
        // when that call throws, before the error box appears.
        setupctrls::WriteJumperSheet(
            *BoardImage1, this,
            {SetSup->CardNameA() + " jumper settings", program.Name + " " + program.Version}, *newPage());
    } catch (const ui::Exception& e) {
        ui::Application->MessageBox(e.Message(), caption, ui::MB_OK | ui::MB_ICONERROR);
    }
}

} // namespace cardtemplate
