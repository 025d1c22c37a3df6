/*
 * Puts start-up trouble on standard error, and in a message box too when the main form could not
 * be made.
 */
#include "ui/start/Program.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace ui {

namespace {

std::string ProgramName(const char* argv0, const std::string& otherwise) {
    // "/usr/bin/app" gives "app"; a null argv0 gives the fallback.
    return argv0 ? std::filesystem::path(argv0).filename().string() : otherwise;
}

} // namespace

void ReportStartFailure(const char* argv0, const std::string& caption, const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", ProgramName(argv0, caption).c_str(), e.what());
    Application->MessageBox(e.what(), caption, MB_OK | MB_ICONERROR);
}

void ShowProgramIcon(const char* argv0, const TProgramInfo& info) {
    if (info.Icon.empty())
        return;
    // A failed icon costs only the icon: the exception ends here, so RunProgram goes on to create
    // the main form.
    try {
        Application->SetIcon(info.Icon);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", ProgramName(argv0, info.Caption).c_str(), e.what());
    }
}

std::optional<int> AnswerCommandLine(int argc, char** argv, const TProgramInfo& info) {
    return AnswerCommandLine(argc, argv, info, std::cout, std::cerr);
}

} // namespace ui
