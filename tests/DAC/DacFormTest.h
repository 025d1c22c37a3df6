#pragma once
// A DAC main form, shown, in a process whose stand-in driver library serves a known set of
// cards. The library reads its cards once, when the process loads it, so each set of cards
// is a registration of this test program in CTest with its own environment (see
// CMakeLists.txt); a fixture for one set fails at once in a process that serves another.

#include "DAC/Main.h"
#include "TraceFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TDacFormTest : public testing::Test {
protected:
    // cards: the HWLINK_SIM_CARDS value that the suite is written for.
    explicit TDacFormTest(std::string cards) : FCards(std::move(cards)) {}

    void SetUp() override;
    void TearDown() override;

    Main::TMainForm& Form() { return *FForm; }
    // The library calls made since the last look, starting before the form was created.
    std::vector<std::string> Calls() { return FTrace.Take(); }

    // Input as the user gives it.
    void ClickInitialize();
    void FocusAndPress(ui::TWinControl* control, const std::string& key);
    // The names of the controls that the focus visits in presses of Tab.
    std::set<std::string> TabWalk(int presses);

private:
    std::string FCards;
    TTraceFile FTrace{""};
    std::unique_ptr<Main::TMainForm> FForm;
};

// The text that FormActivate adds to Memo1.
extern const char* const DacUsageNote;
