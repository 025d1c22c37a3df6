#include "template/MainForm.h"

#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/TechForm.h"
#include "SetupCtrls/Registration.h"
#include "ui/core/Application.h"
#include "ui/forms/FormReader.h"
#include "ui/forms/Registration.h"

namespace cardtemplate {

using namespace setupctrls;
using ui::TObject;

namespace {

TJumperState SideOf(bool left) {
    return left ? TJumperState::jsLeft : TJumperState::jsRight;
}

} // namespace

TMainForm::TMainForm(ui::TComponent* AOwner) : ui::TForm(AOwner) {
    ui::RegisterOnce<RegisterSetupCtrls>();
    RegisterHandlers();
    ReadForm(*this, "MainForm.form");
}

void TMainForm::RegisterHandlers() {
    RegisterHandler("FormCreate", &TMainForm::FormCreate);
    RegisterHandler("Exit2Click", &TMainForm::Exit2Click);
    RegisterHandler("Howtousethisprogram1Click", &TMainForm::Howtousethisprogram1Click);
    RegisterHandler("TechnicalSupport1Click", &TMainForm::TechnicalSupport1Click);
    RegisterHandler("DACRangePanelEnter", &TMainForm::DACRangePanelEnter);
    RegisterHandler("DARangeJumperAClick", &TMainForm::DARangeJumperAClick);
    RegisterHandler("DARangeJumperBClick", &TMainForm::DARangeJumperBClick);
    RegisterHandler("DACRangeBoxAChange", &TMainForm::DACRangeBoxAChange);
    RegisterHandler("DACRangeBoxBChange", &TMainForm::DACRangeBoxBChange);
    RegisterHandler("SEDiffPanelEnter", &TMainForm::SEDiffPanelEnter);
    RegisterHandler("SeDiffClick", &TMainForm::SeDiffClick);
    RegisterHandler("SEDiffBoxChange", &TMainForm::SEDiffBoxChange);
    RegisterHandler("ADRangePanelEnter", &TMainForm::ADRangePanelEnter);
    RegisterHandler("ADRangeBoxChange", &TMainForm::ADRangeBoxChange);
    RegisterHandler("ADRangeJumperU0Click", &TMainForm::ADRangeJumperU0Click);
    RegisterHandler("ADRangeJumperU1Click", &TMainForm::ADRangeJumperU1Click);
    RegisterHandler("ADRangeJumperA0Click", &TMainForm::ADRangeJumperA0Click);
    RegisterHandler("ADRangeJumperA1Click", &TMainForm::ADRangeJumperA1Click);
}

void TMainForm::Loaded() {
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
    UI_BIND(MainMenu1);
    UI_BIND(File1);
    UI_BIND(Exit2);
    UI_BIND(Help1);
    UI_BIND(Howtousethisprogram1);
    UI_BIND(TechnicalSupport1);
    UI_BIND(SetSup);
}

// The frame ------------------------------------------------------------------------------

void TMainForm::FormCreate(TObject*) {
    setupctrls::HookFirstIdle(SetSup);
}

void TMainForm::Exit2Click(TObject*) {
    Close();
}

void TMainForm::Howtousethisprogram1Click(TObject* Sender) {
    SetSup->ShowHelpForm(Sender);
}

void TMainForm::TechnicalSupport1Click(TObject* Sender) {
    SetSup->ShowTechForm(Sender);
}

// The DAC output ranges --------------------------------------------------------------------

void TMainForm::ShowDacRange(const ui::TComboBox& box, TTwoJumper& fiveVolt, TTwoJumper& tenVolt) {
    fiveVolt.SetClosed(box.ItemIndex() == 0);
    tenVolt.SetClosed(box.ItemIndex() != 0);
}

void TMainForm::DACRangePanelEnter(TObject*) {
    DACRangeBoxA->SetItemIndex(0);
    DACRangeBoxB->SetItemIndex(0);
}

// The jumper has already toggled itself; the selector overrules it.
void TMainForm::DARangeJumperAClick(TObject* Sender) {
    DACRangeBoxA->SetItemIndex(static_cast<ui::TComponent*>(Sender)->Tag());
    DACRangeBoxAChange(Sender);
}

void TMainForm::DARangeJumperBClick(TObject* Sender) {
    DACRangeBoxB->SetItemIndex(static_cast<ui::TComponent*>(Sender)->Tag());
    DACRangeBoxBChange(Sender);
}

void TMainForm::DACRangeBoxAChange(TObject*) {
    ShowDacRange(*DACRangeBoxA, *DARangeJumperA5, *DARangeJumperAA);
}

void TMainForm::DACRangeBoxBChange(TObject*) {
    ShowDacRange(*DACRangeBoxB, *DARangeJumperB5, *DARangeJumperBA);
}

// The channel mode -------------------------------------------------------------------------

void TMainForm::SEDiffPanelEnter(TObject*) {
    SEDiffBox->SetItemIndex(0);
}

// The jumper has already stepped; its new side chooses the mode, which sets both.
void TMainForm::SeDiffClick(TObject* Sender) {
    const auto* clicked = static_cast<TThreeJumper*>(Sender);
    SEDiffBox->SetItemIndex(clicked->JumperState() == TJumperState::jsRight ? 1 : 0);
    SEDiffBoxChange(Sender);
}

void TMainForm::SEDiffBoxChange(TObject*) {
    const TJumperState side = SideOf(SEDiffBox->ItemIndex() == 0);
    SeDiff1->SetJumperState(side);
    SeDiff2->SetJumperState(side);
}

// The A/D base range -----------------------------------------------------------------------

void TMainForm::ADRangePanelEnter(TObject* Sender) {
    ADRangeBox->SetItemIndex(0);
    ADRangeBoxChange(Sender);
}

void TMainForm::ADRangeBoxChange(TObject*) {
    if (ADRangeBox->ItemIndex() < 0)
        ADRangeBox->SetItemIndex(0);
    const int item = ADRangeBox->ItemIndex();
    const TJumperState unipolar = SideOf(item & 2);
    ADRangeJumperU0->SetJumperState(unipolar);
    ADRangeJumperU1->SetJumperState(unipolar);
    const TJumperState lowGain = SideOf(item & 1);
    ADRangeJumperA0->SetJumperState(lowGain);
    ADRangeJumperA1->SetJumperState(lowGain);
}

void TMainForm::ADRangeJumperClick(TThreeJumper& clicked) {
    const bool unipolarPair = &clicked == ADRangeJumperU0 || &clicked == ADRangeJumperU1;
    TThreeJumper& first = unipolarPair ? *ADRangeJumperU0 : *ADRangeJumperA0;
    TThreeJumper& second = unipolarPair ? *ADRangeJumperU1 : *ADRangeJumperA1;
    (&clicked == &first ? second : first).SetJumperState(clicked.JumperState());
    // Unipolar with the low gain is "0-10V(Low Res)", which only the selector chooses.
    if (ADRangeJumperU0->JumperState() == TJumperState::jsLeft &&
        ADRangeJumperA0->JumperState() == TJumperState::jsLeft) {
        TThreeJumper& otherFirst = unipolarPair ? *ADRangeJumperA0 : *ADRangeJumperU0;
        TThreeJumper& otherSecond = unipolarPair ? *ADRangeJumperA1 : *ADRangeJumperU1;
        otherFirst.SetJumperState(TJumperState::jsRight);
        otherSecond.SetJumperState(TJumperState::jsRight);
    }
    const bool lowGain = ADRangeJumperA0->JumperState() == TJumperState::jsLeft;
    const bool unipolar = ADRangeJumperU0->JumperState() == TJumperState::jsLeft;
    ADRangeBox->SetItemIndex((lowGain ? 1 : 0) + (unipolar ? 2 : 0));
}

void TMainForm::ADRangeJumperU0Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperU0);
}

void TMainForm::ADRangeJumperU1Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperU1);
}

void TMainForm::ADRangeJumperA0Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperA0);
}

void TMainForm::ADRangeJumperA1Click(TObject*) {
    ADRangeJumperClick(*ADRangeJumperA1);
}

} // namespace cardtemplate
