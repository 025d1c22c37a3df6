#include "examples/CardCheck/CheckForm.h"

#include "SetupCtrls/Registration.h"
#include "examples/CardCheck/CardReader.h"
#include "ui/forms/FormReader.h"
#include "ui/forms/Registration.h"

#include <cstdio>

namespace cardcheck {

using ui::TObject;

TCheckForm::TCheckForm(ui::TComponent* AOwner) : ui::TForm(AOwner) {
    ui::RegisterOnce<setupctrls::RegisterSetupCtrls>();
    RegisterHandler("FormCreate", &TCheckForm::FormCreate);
    RegisterHandler("Exit1Click", &TCheckForm::Exit1Click);
    RegisterHandler("Howtousethisprogram1Click", &TCheckForm::Howtousethisprogram1Click);
    RegisterHandler("TechnicalSupport1Click", &TCheckForm::TechnicalSupport1Click);
    RegisterHandler("StartButtonClick", &TCheckForm::StartButtonClick);
    RegisterHandler("GetCardString", &TCheckForm::GetCardString);
    RegisterHandler("GetCalibString", &TCheckForm::GetCalibString);
    ReadForm(*this, "CheckForm.form");
}

void TCheckForm::Loaded() {
    ui::TForm::Loaded();
    UI_BIND(BoardImage1);
    UI_BIND(InputBox);
    UI_BIND(ChannelBox);
    UI_BIND(StartButton);
    UI_BIND(StartHint);
    UI_BIND(MainMenu1);
    UI_BIND(File1);
    UI_BIND(Exit1);
    UI_BIND(Help1);
    UI_BIND(Howtousethisprogram1);
    UI_BIND(TechnicalSupport1);
    UI_BIND(SetSup);
}

void TCheckForm::FormCreate(TObject*) {
    SetSup->AddCalibControls({ChannelBox, StartButton, StartHint});
    setupctrls::HookFirstIdle(SetSup);
}

void TCheckForm::Exit1Click(TObject*) {
    Close();
}

void TCheckForm::Howtousethisprogram1Click(TObject* Sender) {
    SetSup->ShowHelpForm(Sender);
}

void TCheckForm::TechnicalSupport1Click(TObject* Sender) {
    SetSup->ShowTechForm(Sender);
}

// Without an MX-4820 the run still starts: every channel reads bad, and the supporter asks
// whether to try again.
void TCheckForm::StartButtonClick(TObject*) {
    FCard = FirstMX4820();
    StartButton->SetCaption("Stop");
    StartButton->OnClick = [this](TObject* sender) {
        StopButtonClick(sender);
    };
    SetSup->SetCalibrating(true);
}

void TCheckForm::StopButtonClick(TObject*) {
    SetSup->ResetButtons();
}

std::string TCheckForm::GetCardString(TObject*, int32_t CardIndex) {
    return DescribeCard(CardIndex);
}

std::string TCheckForm::GetCalibString(TObject*, uint8_t Channel, bool& ItsAllBad) {
    if (!FCard)
        return "no MX-4820";
    const std::optional<uint16_t> word = ReadInput(*FCard, Channel);
    if (!word)
        return "no answer";
    ItsAllBad = false;
    char text[32];
    std::snprintf(text, sizeof text, "0x%04X (%u)", *word, static_cast<unsigned>(*word));
    return text;
}

} // namespace cardcheck
