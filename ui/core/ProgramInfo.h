#pragma once
// What a program says of itself: on its command line (--help, --version), which it answers
// before the toolkit starts and so without a display, and in its About box.

#include <iosfwd>
#include <optional>
#include <string>

namespace ui {

struct TProgramInfo {
    std::string Name;        // as the user knows it: "MX-4820 Settings"
    std::string Version;     // "1.0.0"
    std::string Description; // one line: what the program is for
    std::string Licence;     // one line
    std::string Caption;     // of its error box at start, its main window's: "Setup"
    std::string Icon{};      // the compiled-in SVG picture its windows show: "mx4820.svg"; none if empty
};

// "MX-4820 Settings 1.0.0", then the licence.
std::string VersionText(const TProgramInfo& info);
// How to start the program called command, its description, and its options.
std::string UsageText(const TProgramInfo& info, const std::string& command);
// The About box's text: name and version, description, licence and the version of Qt in use.
std::string AboutText(const TProgramInfo& info);

// The answer to the command line when it asks for one, as the exit status of the program: for
// --help the usage on out, for --version the version on out, both 0; for anything else the
// fault and the usage on err, 2. Nothing for an empty command line: the program starts.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const TProgramInfo& info,
                                     std::ostream& out, std::ostream& err);

// Shows the About box of the program that the application runs (TApplication::ProgramInfo).
void ShowAboutBox();

} // namespace ui
