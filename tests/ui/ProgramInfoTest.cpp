// What a program says of itself: the answers to its command line, which come before the toolkit
// starts, and its About box.

#include "ui/core/ProgramInfo.h"
#include "ui/core/Application.h"
#include "ui/testing/UiTest.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace ui;

namespace {

// Holds AnswerCommandLine, AboutText and ShowAboutBox to exact results for one sample description
// of a program, Info. The command-line rows go through string streams, so each row fixes the exit
// status and the full text of both outputs. The About box is reached through the global
// Application, which lends its program info to the test and gets the former one back.
const TProgramInfo Info{"MX-4820 Probe", "1.2.3", "Probe of the layer's program start",
                        "Copyright 2026 The testers. Proprietary software: all rights reserved.", "Probe"};

// The name after "Usage:" is the last part of the path in argv[0], not the "MX-4820 Probe" of
// Info, and the full stop after the purpose is added to the text from Info.
const std::string Usage = "Usage: mx4820-probe [--help | --version]\n"
                          "Probe of the layer's program start.\n"
                          "\n"
                          "  --help     show this help and end\n"
                          "  --version  show the version and end\n";

struct CommandLineCase {
    const char* Name;
    std::vector<const char*> Arguments; // after the program's path
    // No value means there was nothing to answer and the program goes on to start; 0 is an
    // answered question, 2 a command line that was refused.
    std::optional<int> Status;
    std::string Out;
    std::string Err;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersOnTheRightStreamWithTheExitStatus) {
    const CommandLineCase& c = GetParam();
    // The path comes first as in a real argv, so {"--help"} gives a count of 2. No null pointer
    // closes the array: the count alone bounds it.
    std::vector<const char*> argv{"/usr/bin/mx4820-probe"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    std::ostringstream out, err;
    EXPECT_EQ(AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), Info, out, err), c.Status);
    EXPECT_EQ(out.str(), c.Out);
    EXPECT_EQ(err.str(), c.Err);
}

// The rows with two arguments fix the precedence. Help wins over version even when it comes
// second, and an unknown option wins over a help that stands before it, so "--help -x" writes
// nothing to the standard output and ends with 2.
INSTANTIATE_TEST_SUITE_P(
    Answers, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"NothingToAnswerTheProgramStarts", {}, std::nullopt, "", ""},
        CommandLineCase{"Help", {"--help"}, 0, Usage, ""},
        CommandLineCase{"Version",
                        {"--version"},
                        0,
                        "MX-4820 Probe 1.2.3\nCopyright 2026 The testers. Proprietary software: all rights "
                        "reserved.\n",
                        ""},
        CommandLineCase{"HelpBeforeVersion", {"--version", "--help"}, 0, Usage, ""},
        CommandLineCase{
            "UnknownOption", {"--verbose"}, 2, "", "mx4820-probe: unknown option '--verbose'\n" + Usage},
        CommandLineCase{"UnknownOptionBesideHelp",
                        {"--help", "-x"},
                        2,
                        "",
                        "mx4820-probe: unknown option '-x'\n" + Usage},
        CommandLineCase{
            "Argument", {"board.jpg"}, 2, "", "mx4820-probe: unexpected argument 'board.jpg'\n" + Usage}),
    [](const auto& info) { return std::string(info.param.Name); });

// The version is the one of the Qt library loaded at run time, so the expectation holds when that
// library is replaced.
TEST(ProgramInfo, TheAboutTextNamesVersionPurposeLicenceAndQt) {
    EXPECT_EQ(AboutText(Info), "MX-4820 Probe 1.2.3\n"
                               "Probe of the layer's program start.\n"
                               "\n"
                               "Copyright 2026 The testers. Proprietary software: all rights reserved.\n"
                               "Qt " +
                                   std::string(qVersion()));
}

TEST(ProgramInfo, TheAboutBoxShowsTheApplicationsProgram) {
    const TProgramInfo before = Application->ProgramInfo();
    Application->SetProgramInfo(Info);
    ui::testing::TMessageBoxRecorder boxes;
    ShowAboutBox();
    // Restored before the first ASSERT, which leaves the test when it fails and would otherwise
    // leave Info behind for later tests.
    Application->SetProgramInfo(before);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Caption, "About MX-4820 Probe");
    EXPECT_EQ(boxes.Boxes[0].Text, AboutText(Info));
    EXPECT_EQ(boxes.Boxes[0].Flags, MB_OK | MB_ICONINFORMATION);
}

} // namespace
