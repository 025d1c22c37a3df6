/*
 * Builds the frame on a setup program's main form and then runs its timed work. AppIdle unhooks
 * itself and calls BuildFrame, which creates the windows, asks the host to describe the cards and
 * marks the help window as pending. From then on a single window timer drives the rest: TimerTick
 * shows the help window, or runs a calibration pass through the host's events. UpdateTimer derives
 * the timer from FHelpPending and FCalibrating, so code that changes either flag has to call it
 * afterwards.
 */
#include "SetupCtrls/Frame/SetupSupporter.h"

#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/PCIForm.h"
#include "SetupCtrls/Frame/TechForm.h"
#include "driverlink/DriverBinding.h"
#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"

#include <algorithm>
#include <exception>

namespace setupctrls {

using namespace ui;

namespace {

constexpr uintptr_t TimerNumber = 1;
constexpr int TimerPeriodMs = 100;

} // namespace

TSetupSupporter::TSetupSupporter(TComponent* AOwner)
    : TComponent(AOwner),
      FTimerWindow(std::make_unique<TMessageWindow>([this](TMessage& message) { TimerWndProc(message); })) {}

TSetupSupporter::~TSetupSupporter() {
    FCalibrating = false;
    FHelpPending = false;
    FTimerWindow->KillTimer(TimerNumber);
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent value) {
    FOnBeginCalib = std::move(value);
    UpdateTimer();
}

bool TSetupSupporter::TimerRunning() const {
    return FTimerWindow->TimerRunning(TimerNumber);
}

// The frame ------------------------------------------------------------------------------

void TSetupSupporter::AppIdle(TObject* Sender, bool&) {
    // Unhooked before the build, so an exception from BuildFrame or a main form that does not
    // exist yet does not lead to a second attempt at the next idle moment.
    if (auto* application = dynamic_cast<TApplication*>(Sender))
        application->OnIdle = nullptr;
    BuildFrame();
}

void HookFirstIdle(TSetupSupporter* supporter) {
    Application->OnIdle = [supporter = TRef<TSetupSupporter>(supporter)](TObject* sender, bool& done) {
        if (supporter)
            supporter->AppIdle(sender, done);
    };
}

std::vector<std::pair<std::string, TNotifyEvent>>
HelpMenuHandlers(std::function<TSetupSupporter*()> supporter) {
    // Each handler keeps its own copy of the supporter function, so it stays usable after this
    // function has returned; the member pointer picks the window to show.
    const auto show = [supporter](void (TSetupSupporter::*window)(TObject*)) {
        return [supporter, window](TObject* sender) {
            if (TSetupSupporter* s = supporter())
                (s->*window)(sender);
        };
    };
    return {{"Howtousethisprogram1Click", show(&TSetupSupporter::ShowHelpForm)},
            {"TechnicalSupport1Click", show(&TSetupSupporter::ShowTechForm)}};
}

void TSetupSupporter::BuildFrame() {
    TCustomForm* mainForm = Application->MainForm();
    if (!mainForm)
        return;
    // Chosen before settings is put together, because settings takes the card name from this
    // field.
    FActiveCardName = FUseCardNameB ? FCardNameB : FCardNameA;
    const frametexts::TFrameSettings settings{
        FCompanyName, FActiveCardName, FCallHow, FbSeries, FMultiPort, static_cast<bool>(OnGetCardString)};
    BuildHeader(*mainForm);
    FHelpForm = new THelpForm(mainForm, settings);
    FTechForm = new TTechForm(mainForm, settings, [this](TObject* sender) { CloseButtonClick(sender); });
    // A host's description that raises still leaves a whole frame, with the cards described
    // before it; the error is reported once the frame stands.
    std::exception_ptr failure;
    // Starts as true so that a host without OnGetCardString, where nothing is searched for, does
    // not get the header for a missing card.
    bool found = true;
    if (OnGetCardString) {
        try {
            found = BuildCardList(*mainForm, settings);
        } catch (...) {
            failure = std::current_exception();
            // After an exception, the lines already added decide: if cards 0 and 1 gave text and
            // card 2 raised, Count() is 2 and the header counts a card as found. FPCIForm is
            // tested because the exception may have come before the window was made.
            found = FPCIForm && FPCIForm->PCIMemo->Lines()->Count() > 0;
        }
    }
    if (!found && FPCIForm)
        FPCIForm->PCIMemo->SetText("No Card Found");
    FHeaderLabel->SetCaption(frametexts::Header(settings, found));
    FHelpPending = true;
    UpdateTimer();
    if (failure)
        std::rethrow_exception(failure);
}

void TSetupSupporter::BuildHeader(TCustomForm& mainForm) {
    FHeaderLabel = new TLabel(&mainForm);
    FHeaderLabel->SetName("HeaderLabel");
    FHeaderLabel->SetParent(&mainForm);
    FHeaderLabel->SetAlign(TAlign::alTop);
    FHeaderLabel->SetAlignment(TAlignment::taCenter);
    FHeaderLabel->Font()->SetName("Tahoma");
    FHeaderLabel->Font()->SetSize(18);
    FHeaderLabel->Font()->SetStyle({TFontStyle::fsBold});
    FHeaderLabel->Font()->SetColor(clBlack);
}

// The card list: its File-menu entry and window, and the cards the driver counts, each as
// the host describes it on a line of its own.
bool TSetupSupporter::BuildCardList(TCustomForm& mainForm, const frametexts::TFrameSettings& settings) {
    // The driver's card numbers are 8 bits wide; a count beyond is not to be believed.
    constexpr int32_t MaxCards = 256;
    // The entry and the window are made before the driver is asked, so they exist even with no
    // cards, and BuildFrame has a memo to write "No Card Found" into.
    AddCardListEntry(mainForm, settings);
    FPCIForm = new TPCIForm(&mainForm, settings, [this](TObject* sender) { CloseButtonClick(sender); });
    FPCIForm->Show();
    driverlink::LoadDriverLibrary();
    // A function pointer still null after loading counts as no cards. A count of 300 becomes 256,
    // so indices stay within 0 to 255; a negative count passes through min and is caught by the
    // next test.
    const int32_t count = driverlink::GetNumCards ? std::min(driverlink::GetNumCards(), MaxCards) : 0;
    if (count <= 0)
        return false;
    TStrings* lines = FPCIForm->PCIMemo->Lines();
    // Emptied first so that the count returned below covers card descriptions alone.
    lines->Clear();
    for (int32_t card = 0; card < count; ++card)
        if (const std::string text = OnGetCardString(this, card); !text.empty())
            lines->Add(text);
    return lines->Count() > 0;
}

// Above everything in the first top-level entry captioned "&File", if the main form has one.
void TSetupSupporter::AddCardListEntry(TCustomForm& mainForm, const frametexts::TFrameSettings& settings) {
    TMenuItem* file = mainForm.Menu() ? mainForm.Menu()->Items()->Find("&File") : nullptr;
    if (!file)
        return;
    auto* entry = new TMenuItem(file);
    entry->SetName("DisplayPCI");
    entry->SetCaption(frametexts::CardListEntryCaption(settings));
    entry->OnClick = [this](TObject* sender) {
        ShowPCIForm(sender);
    };
    file->Insert(0, entry);
}

// The timer -----------------------------------------------------------------------------

void TSetupSupporter::UpdateTimer() {
    // Stopping first means each call starts a full new period, and with both flags off the timer
    // simply stays stopped.
    FTimerWindow->KillTimer(TimerNumber);
    if ((FHelpPending || FCalibrating) && !FTimerWindow->SetTimer(TimerNumber, TimerPeriodMs))
        throw EOutOfResources("Not enough timers available");
}

// The timer's number is not looked at: the window carries one timer only.
void TSetupSupporter::TimerWndProc(TMessage& message) {
    if (message.Msg != WM_TIMER)
        return;
    // An exception from a host's event is reported here and ends only the current tick; the flags
    // and the timer stay as that tick left them.
    try {
        TimerTick();
    } catch (...) {
        ReportCurrentException();
    }
}

void TSetupSupporter::TimerTick() {
    // Help goes first: with both flags on, the first tick shows the window and the second, 100 ms
    // later, makes the first pass.
    if (!FHelpPending) {
        CalibrationPass();
        return;
    }
    if (FHelpForm)
        FHelpForm->Show();
    // Cleared only after Show has returned, so if Show raises, the next tick tries again.
    FHelpPending = false;
    UpdateTimer();
}

void TSetupSupporter::SetCalibrating(bool value) {
    // An unchanged value leaves the timer alone, so setting true during a run does not restart the
    // period.
    if (!StoreChanged(FCalibrating, value))
        return;
    UpdateTimer();
}

// Calibration ---------------------------------------------------------------------------

void TSetupSupporter::AddCalibControls(const TCalibControlSet& set) {
    // Each of the three pointers may be null, since the code that uses a panel tests each
    // reference first.
    FCalibControls.push_back(
        {TRef<TComboBox>(set.ChannelBox), TRef<TButton>(set.CalibButton), TRef<TControl>(set.HideControl)});
}

// The run stops before each box opens, so no pass starts while one is up.
void TSetupSupporter::CalibrationPass() {
    TRef<TSetupSupporter> self(this);
    if (FOnBeginCalib)
        FOnBeginCalib(this);
    // The host's handler may have destroyed the supporter; self is then empty, and the pass must
    // end before it touches a member.
    if (!self)
        return;
    if (!OnGetCalibString) {
        SetCalibrating(false);
        Application->MessageBox("Error: calibration begun, but OnGetCalibString isn't assigned.",
                                "OnGetCalibString Not Assigned",
                                MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND);
        if (self)
            ResetButtons();
        return;
    }
    for (const auto& set : FCalibControls)
        if (set.HideControl)
            set.HideControl->Hide();
    // One flag is passed by reference through all channels, so a single good channel clears it for
    // the whole pass. With 8 channels and only channel 3 good, no box opens and the next tick
    // makes another pass. With FChannels at 0 nothing can clear it, and the box opens.
    bool itsAllBad = true;
    for (int channel = 0; channel < FChannels && self; ++channel) {
        const std::string text = OnGetCalibString(this, static_cast<uint8_t>(channel), itsAllBad);
        if (self)
            ShowChannelResult(static_cast<uint8_t>(channel), text);
    }
    if (self && itsAllBad)
        AskAfterTotalFailure();
}

void TSetupSupporter::AskAfterTotalFailure() {
    SetCalibrating(false);
    TRef<TSetupSupporter> self(this);
    // MB_DEFBUTTON2 makes Cancel the default button, so pressing Enter ends the run instead of
    // repeating it.
    const int answer = Application->MessageBox(
        "Total A/D failure. The card may not be installed, or it may be installed at a different base "
        "address.",
        "Total A/D failure", MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND);
    if (!self)
        return;
    // Retry makes no pass here: it restarts the timer, and the next pass comes one period later.
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        ResetButtons();
}

void TSetupSupporter::ShowChannelResult(uint8_t channel, const std::string& text) {
    // to_string widens the byte to an int, so channel 7 is written as the digit 7 and not as a
    // character code.
    const std::string line = "Channel " + std::to_string(channel) + "\t" + text;
    for (const auto& set : FCalibControls)
        if (set.ChannelBox)
            set.ChannelBox->Items()->Put(channel, line);
}

void TSetupSupporter::ResetButtons() {
    if (FChangeButtons) {
        for (const auto& set : FCalibControls) {
            if (!set.CalibButton)
                continue;
            set.CalibButton->OnClick = OnStartButtonClick;
            set.CalibButton->SetCaption("Start");
        }
    }
    // Runs whether or not the buttons were changed; callers that have already stopped the run lose
    // nothing, as SetCalibrating then returns at once.
    SetCalibrating(false);
}

// Windows -------------------------------------------------------------------------------

void TSetupSupporter::CloseButtonClick(TObject* Sender) {
    auto* control = dynamic_cast<TControl*>(Sender);
    if (!control)
        throw EInvalidCast("Invalid class typecast");
    // The window is hidden, not destroyed, so the Show handlers below can bring it back with its
    // contents.
    if (TCustomForm* window = GetParentForm(control))
        window->Hide();
}

void TSetupSupporter::ShowPCIForm(TObject*) {
    if (FPCIForm)
        FPCIForm->Show();
}

void TSetupSupporter::ShowHelpForm(TObject*) {
    if (FHelpForm)
        FHelpForm->Show();
}

void TSetupSupporter::ShowTechForm(TObject*) {
    if (FTechForm)
        FTechForm->Show();
}

} // namespace setupctrls
