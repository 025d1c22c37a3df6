#pragma once
// The start of a program of the layer, the same for every program: start the application,
// create the main form, run the event loop until the main form closes.

#include "ui/core/Application.h"
#include "ui/core/ProgramInfo.h"
#include "ui/start/Start.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace ui {

// Reports a main form that could not be made: the message on standard error, after the
// program's name (from argv0), and in an error box with the given caption.
void ReportStartFailure(const char* argv0, const std::string& caption, const std::exception& e);

// Gives the program's windows its icon (info.Icon). Without it they keep the window system's
// own, and the reason goes to standard error, after the program's name (from argv0).
void ShowProgramIcon(const char* argv0, const TProgramInfo& info);

// Answers the command line on standard output or error, as AnswerCommandLine does.
std::optional<int> AnswerCommandLine(int argc, char** argv, const TProgramInfo& info);

// Answers a command line that asks for help or the version, or is faulty, with the status that
// AnswerCommandLine gives, before the toolkit starts. Otherwise starts the application, creates
// the main form of class TMain into mainForm and runs the event loop until the main form
// closes; the answer is then EXIT_SUCCESS. A main form that cannot be made (its stored form is
// faulty, say) is reported by ReportStartFailure in a box captioned info.Caption, and the answer
// is EXIT_FAILURE. argc stays referenced while the application lives.
template <class TMain> int RunProgram(int& argc, char** argv, const TProgramInfo& info, TMain*& mainForm) {
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, info))
        return *answered;
    Application->SetProgramInfo(info);
    Start(argc, argv);
    ShowProgramIcon(argc > 0 ? argv[0] : nullptr, info);
    try {
        Application->CreateForm(mainForm);
    } catch (const std::exception& e) {
        ReportStartFailure(argc > 0 ? argv[0] : nullptr, info.Caption, e);
        return EXIT_FAILURE;
    }
    Application->Run();
    return EXIT_SUCCESS;
}

} // namespace ui
