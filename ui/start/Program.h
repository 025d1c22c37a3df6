#pragma once
// The start of a program of the layer, the same for every program: start the application,
// create the main form, run the event loop until the main form closes.

#include "ui/core/Application.h"
#include "ui/start/Start.h"

#include <cstdlib>
#include <exception>
#include <string>

namespace ui {

// Reports a main form that could not be made: the message on standard error, after the
// program's name (from argv0), and in an error box with the given caption.
void ReportStartFailure(const char* argv0, const std::string& caption, const std::exception& e);

// Starts the application, creates the main form of class TMain into mainForm and runs the
// event loop until the main form closes; the answer is then EXIT_SUCCESS. A main form that
// cannot be made (its stored form is faulty, say) is reported by ReportStartFailure, and the
// answer is EXIT_FAILURE. argc stays referenced while the application lives.
template <class TMain> int RunProgram(int& argc, char** argv, const std::string& caption, TMain*& mainForm) {
    Start(argc, argv);
    try {
        Application->CreateForm(mainForm);
    } catch (const std::exception& e) {
        ReportStartFailure(argc > 0 ? argv[0] : nullptr, caption, e);
        return EXIT_FAILURE;
    }
    Application->Run();
    return EXIT_SUCCESS;
}

} // namespace ui
