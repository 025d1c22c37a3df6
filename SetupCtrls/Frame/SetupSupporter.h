#pragma once
// The frame around a card's board view, dropped on the main form of a setup program: a
// header line at the top of the main form, a how-to-use window that opens by itself shortly
// after start and starts the guided walk, a technical-support window, and for a host that
// asks for them a list of the installed cards and timed calibration passes. Configured
// entirely through its properties and events; the frame is built once, at the first idle
// moment after start.

#include "SetupCtrls/Frame/FrameTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Label.h"
#include "ui/core/Component.h"
#include "ui/core/Form.h"
#include "ui/core/MessageWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace setupctrls {

class THelpForm;
class TTechForm;
class TPCIForm;

// Describes the card of that index (0 to the driver's count − 1).
using TPCIEvent = std::function<std::string(ui::TObject* Sender, int32_t CardIndex)>;
// Reads one channel for a calibration pass; clears ItsAllBad when the channel reads good.
using TCalibEvent = std::function<std::string(ui::TObject* Sender, uint8_t Channel, bool& ItsAllBad)>;

// One calibration panel of the host: the list whose item N shows channel N's latest line,
// the panel's button, and a control that every pass hides.
struct TCalibControlSet {
    ui::TComboBox* ChannelBox = nullptr;
    ui::TButton* CalibButton = nullptr;
    ui::TControl* HideControl = nullptr;
};

// The timer runs exactly while HelpPending or Calibrating is on:
//
//   state         HelpPending  Calibrating  timer      left by
//   Loaded        off          off          off        the first idle moment: BuildFrame
//   Help pending  on           any          100 ms     the first tick shows the help window
//   Idle          off          off          off        SetCalibrating(true)
//   Calibrating   off          on           100 ms     a pass with every channel bad (asks Retry or
//                                                      Cancel with the timer off), ResetButtons
class TSetupSupporter : public ui::TComponent {
public:
    explicit TSetupSupporter(ui::TComponent* AOwner);
    // Ends a calibration run and stops the timer.
    ~TSetupSupporter() override;
    UI_CLASS(TSetupSupporter, ui::TComponent)

    const std::string& CompanyName() const { return FCompanyName; }
    void SetCompanyName(const std::string& value) { FCompanyName = value; }
    const std::string& CardNameA() const { return FCardNameA; }
    void SetCardNameA(const std::string& value) { FCardNameA = value; }
    const std::string& CardNameB() const { return FCardNameB; }
    void SetCardNameB(const std::string& value) { FCardNameB = value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool value) { FUseCardNameB = value; }
    const std::string& CallHow() const { return FCallHow; }
    void SetCallHow(const std::string& value) { FCallHow = value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool value) { FMultiPort = value; }
    uint8_t Channels() const { return FChannels; }
    void SetChannels(uint8_t value) { FChannels = value; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool value) { FChangeButtons = value; }
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool value) { FbSeries = value; }

    // Called at the start of every calibration pass; assigning it looks at the timer again.
    const ui::TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
    void SetOnBeginCalib(ui::TNotifyEvent value);
    // Whether it is assigned decides whether the card list is built at all.
    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    // Kept for the host; nothing here calls it.
    ui::TNotifyEvent OnStopButtonClick;
    // Given to the calibration buttons when a run ends.
    ui::TNotifyEvent OnStartButtonClick;

    // The card name in use, fixed when the frame is built.
    const std::string& ActiveCardName() const { return FActiveCardName; }
    bool HelpPending() const { return FHelpPending; }
    bool Calibrating() const { return FCalibrating; }
    bool TimerRunning() const;
    // What the frame built; owned by the main form. PCIForm stays empty without a card list.
    ui::TLabel* HeaderLabel() const { return FHeaderLabel; }
    THelpForm* HelpForm() const { return FHelpForm; }
    TTechForm* TechForm() const { return FTechForm; }
    TPCIForm* PCIForm() const { return FPCIForm; }

    // The application's idle handler until the first idle moment: unhooks itself, then
    // builds the frame.
    void AppIdle(ui::TObject* Sender, bool& Done);
    // Builds header, help and support windows and, with OnGetCardString, the card list;
    // the help window opens on the first timer tick. Raises EOutOfResources when the timer
    // cannot start.
    void BuildFrame();
    // Stops the timer, then starts it with a period of 100 ms if the help window is pending
    // or a calibration run is on; raises EOutOfResources when it cannot start.
    void UpdateTimer();
    // One tick: the help window if it is pending, else a calibration pass.
    void TimerTick();
    // Starts (true) or stops a calibration run: a pass on every tick.
    void SetCalibrating(bool value);

    // Calibration panels of the host, in the order their lines are written.
    void AddCalibControls(const TCalibControlSet& set);
    int CalibControlCount() const { return static_cast<int>(FCalibControls.size()); }
    // Writes "Channel N<tab>text" into item N of every panel's list.
    void ShowChannelResult(uint8_t channel, const std::string& text);
    // Ends the run; with ChangeButtons the calibration buttons get OnStartButtonClick and
    // the caption "Start" back.
    void ResetButtons();

    // The Close buttons of the support window and the card list: hide the window that
    // holds the button. Raises EInvalidCast for a sender that is not a control.
    void CloseButtonClick(ui::TObject* Sender);
    // The File-menu entry of the card list: shows the list as it was built.
    void ShowPCIForm(ui::TObject* Sender);
    // For the host's Help menu: show the how-to-use or the support window. Before the frame
    // is built at the first idle moment the windows do not exist, and these do nothing.
    void ShowHelpForm(ui::TObject* Sender);
    void ShowTechForm(ui::TObject* Sender);

protected:
private:
    void TimerWndProc(ui::TMessage& message);
    void BuildHeader(ui::TCustomForm& mainForm);
    // Builds the card list and its menu entry; whether a card was found.
    bool BuildCardList(ui::TCustomForm& mainForm, const frametexts::TFrameSettings& settings);
    void AddCardListEntry(ui::TCustomForm& mainForm, const frametexts::TFrameSettings& settings);
    void CalibrationPass();
    // Stops the run and asks the user in a box; Retry starts it again.
    void AskAfterTotalFailure();

    std::string FCompanyName;
    std::string FCardNameA;
    std::string FCardNameB;
    bool FUseCardNameB = false;
    std::string FCallHow;
    bool FMultiPort = false;
    uint8_t FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;
    ui::TNotifyEvent FOnBeginCalib;

    std::string FActiveCardName;
    bool FHelpPending = false;
    bool FCalibrating = false;
    std::unique_ptr<ui::TMessageWindow> FTimerWindow;
    ui::TRef<ui::TLabel> FHeaderLabel;
    ui::TRef<THelpForm> FHelpForm;
    ui::TRef<TTechForm> FTechForm;
    ui::TRef<TPCIForm> FPCIForm;
    // The host's controls, forgotten one by one as they are destroyed.
    struct TCalibGuards {
        ui::TRef<ui::TComboBox> ChannelBox;
        ui::TRef<ui::TButton> CalibButton;
        ui::TRef<ui::TControl> HideControl;
    };
    std::vector<TCalibGuards> FCalibControls;
};

// What a host's OnCreate handler does: the supporter's AppIdle becomes the application's
// idle handler, which does nothing should the supporter be destroyed first.
void HookFirstIdle(TSetupSupporter* supporter);

// The host's Help menu handlers that belong to the frame, under the names its stored form
// binds: "Howtousethisprogram1Click" shows the how-to-use window, "TechnicalSupport1Click" the
// support window. supporter gives the host's supporter, or nullptr while it has none: it is asked
// each time a handler runs, since the host binds it only after its handlers are registered.
std::vector<std::pair<std::string, ui::TNotifyEvent>>
HelpMenuHandlers(std::function<TSetupSupporter*()> supporter);

} // namespace setupctrls
