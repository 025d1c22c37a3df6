// The setup supporter: its settings, the frame it builds once at the first idle moment, the
// timer that runs exactly while the help window is pending or a calibration run is on, and
// the calibration passes with their boxes.

#include "FrameStage.h"
#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/TechForm.h"
#include "ui/base/Exception.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

TEST(SetupSupporter, StartsWithItsCreationValues) {
    // With a null owner there is no form to build a frame for, so these are the values the
    // constructor alone leaves.
    TSetupSupporter supporter(nullptr);
    EXPECT_EQ(supporter.CompanyName(), "");
    EXPECT_EQ(supporter.CardNameA(), "");
    EXPECT_EQ(supporter.CardNameB(), "");
    EXPECT_FALSE(supporter.UseCardNameB());
    EXPECT_EQ(supporter.CallHow(), "");
    EXPECT_FALSE(supporter.MultiPort());
    // CalibrationHost relies on this default: it never sets Channels itself, and its combo box has
    // exactly eight lines.
    EXPECT_EQ(supporter.Channels(), 8);
    EXPECT_TRUE(supporter.ChangeButtons());
    EXPECT_TRUE(supporter.bSeries());
    EXPECT_FALSE(supporter.HelpPending() || supporter.Calibrating() || supporter.TimerRunning());
    EXPECT_EQ(supporter.HelpForm(), nullptr);
}

TEST(SetupSupporter, BuildsTheFrameOnceAtTheFirstIdleMoment) {
    TFrameStage stage;
    // Nothing here calls BuildFrame. The hook makes the supporter build from the idle path, so the
    // test has to pump events until the help form exists.
    stage.HookIdle();
    ASSERT_TRUE(uit::WaitUntil([&] { return stage.Supporter->HelpForm() != nullptr; }));
    THelpForm* help = stage.Supporter->HelpForm();
    // Five more rounds of events give the idle handler the chance to run again. A second build
    // would put another pointer into HelpForm, which the next check compares with the first one.
    for (int i = 0; i < 5; ++i)
        uit::ProcessEvents();
    EXPECT_EQ(stage.Supporter->HelpForm(), help) << "built once however often the application idles";
    EXPECT_EQ(stage.Form->FindComponent("HelpForm"), help);
    EXPECT_NE(stage.Form->FindComponent("TechForm"), nullptr);
    EXPECT_EQ(stage.Supporter->PCIForm(), nullptr) << "no card list without OnGetCardString";
    EXPECT_EQ(stage.Supporter->HeaderLabel()->Caption(), "MX-4820 Settings Program");
    EXPECT_EQ(stage.Supporter->HeaderLabel()->Align(), TAlign::alTop);
    EXPECT_EQ(stage.Supporter->HeaderLabel()->Font()->Name(), "Tahoma");
    EXPECT_EQ(stage.FileMenu->Count(), 1) << "the File menu gains no entry";
}

TEST(SetupSupporter, TheHelpWindowOpensByItselfAboutATenthOfASecondAfterTheFrame) {
    TFrameStage stage;
    // Building by a direct call skips the idle wait, so the state between the build and the first
    // tick can be checked.
    stage.Supporter->BuildFrame();
    EXPECT_TRUE(stage.Supporter->HelpPending());
    EXPECT_TRUE(stage.Supporter->TimerRunning());
    EXPECT_FALSE(stage.Supporter->HelpForm()->Visible());
    // Here the real timer does the work. The limit of 2000 is only an upper bound, so the test
    // does not measure the tenth of a second itself.
    ASSERT_TRUE(uit::WaitUntil([&] { return stage.Supporter->HelpForm()->Visible(); }, 2000));
    EXPECT_FALSE(stage.Supporter->HelpPending());
    EXPECT_FALSE(stage.Supporter->TimerRunning()) << "nothing else asks for the timer";
}

// Walks through the reasons for the timer one at a time: none, the run alone, run and pending help
// together, the run alone again, none. The timer must stop only when the last reason goes.
TEST(SetupSupporter, TheTimerRunsExactlyWhileHelpIsPendingOrACalibrationRunIsOn) {
    TFrameStage stage;
    TSetupSupporter& s = *stage.Supporter;
    s.SetOnBeginCalib([](TObject*) {});
    EXPECT_FALSE(s.TimerRunning()) << "assigning OnBeginCalib with nothing pending";
    s.SetCalibrating(true);
    EXPECT_TRUE(s.TimerRunning());
    // From here both reasons hold at once, because BuildFrame leaves the help window pending while
    // the run is already on.
    s.BuildFrame();
    EXPECT_TRUE(s.TimerRunning());
    // Calling the tick directly takes exactly one step, without waiting for the real timer.
    s.TimerTick(); // shows the help window
    EXPECT_FALSE(s.HelpPending());
    EXPECT_TRUE(s.TimerRunning()) << "the run goes on";
    s.SetCalibrating(false);
    EXPECT_FALSE(s.TimerRunning());
}

// A host's handler may throw anything, not only an exception of the layer.
TEST(SetupSupporter, AnExceptionInATickIsReportedAndTheFlagsStay) {
    // An exception of the layer is reported with its own message. Anything else carries no text
    // that could be shown, so it is reported as "Unknown error".
    const struct {
        const char* Name;
        TNotifyEvent Fails;
        const char* Reported;
    } cases[] = {
        {"an exception", [](TObject*) { throw Exception("The card did not answer"); },
         "The card did not answer"},
        {"an int", [](TObject*) { throw 42; }, "Unknown error"},
    };
    for (const auto& c : cases) {
        TFrameStage stage;
        // Must be in place before the run starts, so that the box raised from the timer is
        // recorded. Being declared after the stage, it is also destroyed before it.
        uit::TMessageBoxRecorder boxes;
        stage.Supporter->SetOnBeginCalib(c.Fails);
        stage.Supporter->SetCalibrating(true);
        // The failure has to come from the real timer: a direct TimerTick call lets the exception
        // through to its caller, as the list error test below shows.
        ASSERT_TRUE(uit::WaitUntil([&] { return !boxes.Boxes.empty(); }, 2000)) << c.Name;
        // Only the first box is read, since the run goes on and later ticks may add more.
        EXPECT_EQ(boxes.Boxes[0].Text, c.Reported) << c.Name;
        EXPECT_TRUE(stage.Supporter->Calibrating()) << c.Name;
        EXPECT_TRUE(stage.Supporter->TimerRunning()) << c.Name;
    }
}

TEST(SetupSupporter, TheCloseButtonsHideTheirWindowAndOtherSendersAreAnError) {
    TFrameStage stage;
    stage.Supporter->BuildFrame();
    TTechForm* tech = stage.Supporter->TechForm();
    // The window has to be on screen first: otherwise the click could not reach the button, and
    // being hidden afterwards would prove nothing.
    uit::ShowAndWait(tech);
    uit::Click(tech->CloseButton);
    EXPECT_FALSE(tech->Visible());
    // A component that is no control has no window to close. The handler must refuse such a sender
    // with a cast error instead of ignoring it.
    TComponent notAControl(nullptr);
    EXPECT_THROW(stage.Supporter->CloseButtonClick(&notAControl), EInvalidCast);
}

// Calibration ----------------------------------------------------------------------------

namespace {

// A host with one calibration panel of 8 channels whose card answers on the channels in Good.
struct CalibrationHost : TFrameStage {
    // Without withPanel the three controls still exist but the supporter does not know them, so a
    // test can check that they stay untouched.
    explicit CalibrationHost(bool withPanel = true) {
        Box = new TComboBox(Form.get());
        Box->SetParent(Form.get());
        // A pass writes into lines that already exist and adds none, so the list needs one item
        // per channel, 0 to 7, beforehand.
        for (int i = 0; i < 8; ++i)
            Box->Items()->Add("");
        Button = new TButton(Form.get());
        // Differs from the "Start" that a finished run writes, so a changed caption can be told
        // from an untouched one.
        Button->SetCaption("Stop");
        Hidden = new TButton(Form.get());
        if (withPanel)
            Supporter->AddCalibControls({Box, Button, Hidden});
        Supporter->OnStartButtonClick = [this](TObject*) {
            ++Starts;
        };
        Supporter->SetOnBeginCalib([this](TObject*) { ++Passes; });
        // The flag is shared by the channels of a pass. The handler only ever clears it, so one
        // good channel is enough: with Good = {3} the call for channel 3 clears it, and the silent
        // channels 4 to 7 do not set it again.
        Supporter->OnGetCalibString = [this](TObject*, uint8_t channel, bool& itsAllBad) {
            const bool good = std::ranges::find(Good, channel) != Good.end();
            if (good)
                itsAllBad = false;
            return std::string(good ? "ok" : "silent");
        };
    }
    TComboBox* Box;
    TButton* Button;
    TButton* Hidden;
    // Empty unless a test fills it, which makes each channel silent and the pass a total failure.
    std::vector<int> Good;
    int Passes = 0, Starts = 0;
};

} // namespace

TEST(Calibration, APassWithAGoodChannelShowsEveryLineAndTheRunGoesOn) {
    CalibrationHost host;
    host.Good = {3};
    host.Supporter->SetCalibrating(true);
    host.Supporter->TimerTick();
    EXPECT_EQ(host.Passes, 1);
    EXPECT_EQ(host.Box->Items()->Strings(0), "Channel 0\tsilent");
    EXPECT_EQ(host.Box->Items()->Strings(3), "Channel 3\tok");
    EXPECT_EQ(host.Box->Items()->Strings(7), "Channel 7\tsilent");
    EXPECT_FALSE(host.Hidden->Visible());
    EXPECT_TRUE(host.Supporter->Calibrating() && host.Supporter->TimerRunning());
}

// Running -> Asking -> Running (Retry) -> Asking -> Idle (Cancel).
TEST(Calibration, EveryChannelBadAsksRetryOrCancelWithTheRunStopped) {
    CalibrationHost host;
    bool stoppedWhileAsking = false;
    int asked = 0;
    // Called from inside TimerTick, so it sees the supporter's state while the question is open.
    // The run has to be off by then, or a timer still going could start another pass behind the
    // box.
    Application->SetMessageBoxFunction([&](const std::string& text, const std::string& caption, int flags) {
        ++asked;
        stoppedWhileAsking = !host.Supporter->Calibrating() && !host.Supporter->TimerRunning();
        EXPECT_EQ(text,
                  "Total A/D failure. The card may not be installed, or it may be installed at a different "
                  "base address.");
        EXPECT_EQ(caption, "Total A/D failure");
        // The flags pack several choices: the buttons in the low four bits, the icon in the next
        // four, the default button above them. With the Win32 values 0x05, 0x30 and 0x100 they add
        // up to 0x135, and each mask picks its own part out again.
        EXPECT_EQ(flags & 0x0F, MB_RETRYCANCEL);
        EXPECT_EQ(flags & MB_DEFBUTTON2, MB_DEFBUTTON2) << "Cancel is the default";
        EXPECT_EQ(flags & 0xF0, MB_ICONWARNING);
        // The first question is answered with Retry and the second with Cancel, so one test covers
        // both ways out.
        return asked == 1 ? IDRETRY : IDCANCEL;
    });
    host.Supporter->SetCalibrating(true);
    host.Supporter->TimerTick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(stoppedWhileAsking);
    EXPECT_TRUE(host.Supporter->Calibrating()) << "Retry starts the run again";
    host.Supporter->TimerTick();
    EXPECT_EQ(asked, 2) << "the card is still silent";
    EXPECT_FALSE(host.Supporter->Calibrating() || host.Supporter->TimerRunning());
    EXPECT_EQ(host.Button->Caption(), "Start");
    // The end of the run gives the button a handler along with its new caption. The check comes
    // first because calling an empty handler would throw.
    ASSERT_TRUE(host.Button->OnClick);
    host.Button->OnClick(host.Button);
    EXPECT_EQ(host.Starts, 1);
    // The function holds references to this test's locals, so it must be gone before they are.
    Application->SetMessageBoxFunction(nullptr);
}

TEST(Calibration, EdgeCasesOfARun) {
    struct Case {
        const char* Name;
        int Channels;
        bool ChangeButtons;
        bool WithSets;
        bool WithHandler;
        const char* BoxCaption;
        const char* ButtonCaption;
    };
    // With 0 channels no call can clear the all-bad flag, so the pass counts as a total failure.
    // With no panels the button keeps "Stop" because the supporter was never given it, not because
    // ChangeButtons is off.
    const Case cases[] = {
        {"no channels: the first pass fails", 0, true, true, true, "Total A/D failure", "Start"},
        {"ChangeButtons off: buttons untouched", 8, false, true, true, "Total A/D failure", "Stop"},
        {"no panels: only the run stops", 8, true, false, true, "Total A/D failure", "Stop"},
        {"no OnGetCalibString", 8, true, true, false, "OnGetCalibString Not Assigned", "Start"},
    };
    for (const Case& c : cases) {
        CalibrationHost host(c.WithSets);
        host.Supporter->SetChannels(static_cast<uint8_t>(c.Channels));
        host.Supporter->SetChangeButtons(c.ChangeButtons);
        if (!c.WithHandler)
            host.Supporter->OnGetCalibString = nullptr;
        uit::TMessageBoxRecorder boxes;
        // Retry would switch the run on again, and the checks below expect it stopped.
        boxes.Answer = IDCANCEL;
        host.Supporter->SetCalibrating(true);
        host.Supporter->TimerTick();
        ASSERT_EQ(boxes.Boxes.size(), 1u) << c.Name;
        EXPECT_EQ(boxes.Boxes[0].Caption, c.BoxCaption) << c.Name;
        EXPECT_EQ(host.Passes, 1) << c.Name << ": OnBeginCalib runs first";
        EXPECT_FALSE(host.Supporter->Calibrating() || host.Supporter->TimerRunning()) << c.Name;
        EXPECT_EQ(host.Button->Caption(), c.ButtonCaption) << c.Name;
    }
}

TEST(Calibration, AListWithTooFewItemsEndsThePassWithAListError) {
    CalibrationHost host;
    // Leaves items 0 to 6, so channel 7 is the first without a line to write to.
    host.Box->Items()->Delete(7);
    host.Supporter->SetCalibrating(true);
    // A try block instead of EXPECT_THROW, because the text matters too: the index in it shows
    // that the pass got as far as channel 7.
    try {
        host.Supporter->TimerTick();
        FAIL() << "the pass should have raised";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (7)");
    }
    EXPECT_TRUE(host.Supporter->Calibrating()) << "an error does not stop the run";
}
