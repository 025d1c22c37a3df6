/*
 * Builds the texts a program shows about itself and decides from the command line whether it
 * should start. AnswerCommandLine writes only to the streams it is given and needs no backend,
 * while ShowAboutBox works through Application.
 */
#include "ui/core/ProgramInfo.h"

#include "ui/core/Application.h"
#include "ui/core/CoreBackend.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <vector>

namespace ui {

namespace {

constexpr int UsageError = 2;

} // namespace

std::string VersionText(const TProgramInfo& info) {
    return info.Name + " " + info.Version + "\n" + info.Licence + "\n";
}

std::string UsageText(const TProgramInfo& info, const std::string& command) {
    return "Usage: " + command + " [--help | --version]\n" + info.Description +
           ".\n"
           "\n"
           "  --help     show this help and end\n"
           "  --version  show the version and end\n";
}

std::string AboutText(const TProgramInfo& info) {
    // The toolkit is named by the backend, so without one the text ends at the licence.
    const std::string toolkit = CoreBackendInstalled() ? "\n" + CoreBackend().Toolkit() : std::string();
    return info.Name + " " + info.Version + "\n" + info.Description + ".\n\n" + info.Licence + toolkit;
}

// Every argument is looked at before any is answered: one that is not known decides over --help
// and --version, so that a mistyped command line neither starts the program nor passes for a
// request.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const TProgramInfo& info,
                                     std::ostream& out, std::ostream& err) {
    // The usage shows the bare file name: "/opt/bin/setup" gives "setup". The program's name
    // stands in when argv holds none.
    const std::string command =
        argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : info.Name;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    for (const std::string& argument : arguments) {
        // With "--help -x" the loop passes the first and stops at the second: err gets "unknown
        // option '-x'" and the usage, and out stays empty.
        if (argument != "--help" && argument != "--version") {
            err << command << ": " << (argument.starts_with("-") ? "unknown option" : "unexpected argument")
                << " '" << argument << "'\n"
                << UsageText(info, command);
            return UsageError;
        }
    }
    if (arguments.empty())
        return std::nullopt;
    // Only the two known options can be left here; when both are given, --help wins in either
    // order.
    if (std::ranges::find(arguments, "--help") != arguments.end())
        out << UsageText(info, command);
    else
        out << VersionText(info);
    return EXIT_SUCCESS;
}

void ShowAboutBox() {
    const TProgramInfo& info = Application->ProgramInfo();
    Application->MessageBox(AboutText(info), "About " + info.Name, MB_OK | MB_ICONINFORMATION);
}

} // namespace ui
