#include "examples/CardCheck/CheckForm.h"

#include "driverlink/HwLink.h"
#include "examples/CardCheck/CardReader.h"
#include "ui/core/ProgramInfo.h"
#include "ui/forms/FormReader.h"
#include "ui/forms/Registration.h"

#include <cstdio>

namespace cardcheck {

using ui::TObject;

TCheckForm::TCheckForm(ui::TComponent* AOwner) : cardtemplate::TCardSetupForm(AOwner) {
    ui::RegisterOnce<RegisterInputTable>();
    RegisterHandlers();
    ReadForm(*this, "CheckForm.form");
}

void TCheckForm::RegisterHandlers() {
    RegisterHandler("FormCreate", &TCheckForm::FormCreate);
    RegisterHandler("Exit1Click", &TCheckForm::Exit1Click);
    RegisterHandler("About1Click", &TCheckForm::About1Click);
    RegisterHandler("StartButtonClick", &TCheckForm::StartButtonClick);
    RegisterHandler("GetCardString", &TCheckForm::GetCardString);
    RegisterHandler("GetCalibString", &TCheckForm::GetCalibString);
    // Help's other entries show the frame's windows.
    for (auto& [name, handler] : setupctrls::HelpMenuHandlers([this] { return SetSup; }))
        RegisterHandler(name, std::move(handler));
}

void TCheckForm::Loaded() {
    cardtemplate::TCardSetupForm::Loaded();
    UI_BIND(InputBox);
    UI_BIND(InputTable);
    UI_BIND(ChannelBox);
    UI_BIND(StartButton);
    UI_BIND(StartHint);
    UI_BIND(MainMenu1);
    UI_BIND(File1);
    UI_BIND(SaveJumperSheet1);
    UI_BIND(PrintJumperSheet1);
    UI_BIND(Exit1);
    UI_BIND(Help1);
    UI_BIND(Howtousethisprogram1);
    UI_BIND(TechnicalSupport1);
    UI_BIND(About1);
    // The inputs take the right side of the window, so the board keeps the place that its part
    // gives it rather than centring itself under them; its popups then open at the places the
    // part gives the option panels, which are laid out around the board at that place.
    BoardImage1->SetCenterOnForm(false);
}

void TCheckForm::FormCreate(TObject*) {
    SetSup->AddCalibControls({ChannelBox, StartButton, StartHint});
    setupctrls::HookFirstIdle(SetSup);
}

void TCheckForm::Exit1Click(TObject*) {
    Close();
}

void TCheckForm::About1Click(TObject*) {
    ui::ShowAboutBox();
}

void TCheckForm::ADRangeChanged() {
    InputTable->SetRange(InputRangeOfItem(ADRangeItem()));
}

void TCheckForm::StartButtonClick(TObject*) {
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
    const std::optional<uint32_t> deviceId = QueryDeviceId(CardIndex);
    if (!FCard && deviceId == hwlink::MX4820DeviceId) {
        FCard = CardIndex;
        StartButton->SetEnabled(true);
    }
    return DescribeCard(CardIndex, deviceId);
}

std::string TCheckForm::GetCalibString(TObject*, uint8_t Channel, bool& ItsAllBad) {
    const std::optional<uint16_t> word = FCard ? ReadInput(*FCard, Channel) : std::nullopt;
    InputTable->SetReading(Channel, word);
    if (!word)
        return "no answer";
    ItsAllBad = false;
    char text[32];
    std::snprintf(text, sizeof text, "0x%04X (%u)", *word, static_cast<unsigned>(*word));
    return text;
}

} // namespace cardcheck
