#include "ui/start/Program.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace ui {

void ReportStartFailure(const char* argv0, const std::string& caption, const std::exception& e) {
    const std::string program = argv0 ? std::filesystem::path(argv0).filename().string() : caption;
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    Application->MessageBox(e.what(), caption, MB_OK | MB_ICONERROR);
}

std::optional<int> AnswerCommandLine(int argc, char** argv, const TProgramInfo& info) {
    return AnswerCommandLine(argc, argv, info, std::cout, std::cerr);
}

} // namespace ui
