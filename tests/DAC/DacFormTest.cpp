/*
 * Gives each test a freshly shown DAC form and the means to act on it as a user would. SetUp first
 * checks that the process runs with the environment the suite expects, then marks the trace, and
 * creates the form last, so that the library calls of its start-up are among those that Calls
 * returns.
 */
#include "DacFormTest.h"

#include "ui/testing/UiTest.h"
#include "ui/util/NumberFormat.h"

#include <cstdlib>

const char* const DacUsageNote =
    "This sample outputs values to either or both DACs. If both are selected, simultaneous mode is used. "
    "This program assumes both DACs are configured for 0-10V output range. Check the source code and "
    "manual for information on how to detect the jumper settings programmatically.";

void TDacFormTest::SetUp() {
    const char* cards = std::getenv("HWLINK_SIM_CARDS");
    const char* trace = std::getenv("HWLINK_SIM_TRACE");
    // The null check has to precede the comparison with a std::string. An empty card list is
    // accepted if the variable is set; the trace path must not be empty.
    ASSERT_TRUE(cards && FCards == cards && trace && *trace)
        << "this suite needs the driver library to serve HWLINK_SIM_CARDS=" << FCards
        << " and to trace to HWLINK_SIM_TRACE; run it through ctest, which sets both";
    ui::SetDecimalSeparator('.');
    FTrace = TTraceFile(trace);
    FTrace.Mark();
    FForm = std::make_unique<Main::TMainForm>(nullptr);
    ui::testing::ShowAndWait(FForm.get());
}

void TDacFormTest::TearDown() {
    FForm.reset();
    ui::SetDecimalSeparator('\0');
}

void TDacFormTest::ClickInitialize() {
    ui::testing::Click(Form().Initialize);
}

void TDacFormTest::FocusAndPress(ui::TWinControl* control, const std::string& key) {
    control->SetFocus();
    ui::testing::ProcessEvents();
    ui::testing::PressKey(control, key);
}

std::set<std::string> TDacFormTest::TabWalk(int presses) {
    std::set<std::string> visited;
    for (int i = 0; i < presses; ++i) {
        ui::testing::PressKey(FForm.get(), "Tab");
        if (ui::TWinControl* focused = Form().ActiveControl())
            visited.insert(focused->Name());
    }
    return visited;
}
