// A rich-text document of S bytes (1 KB to 10 MB: paragraphs, fonts, sizes, colours, bold and
// italic in nested groups) read into the help window's box, and the window's first paint;
// against a bare Qt window like it whose QTextEdit is given the same document as HTML. Our
// reader parses rich text and Qt's parses HTML, so the two read different texts of the same
// document.

#include "SetupCtrls/Frame/HelpForm.h"
#include "bench/FreshPartsProgram.h"
#include "bench/bare/BareHelpWindow.h"
#include "bench/scaling/DocumentGenerator.h"
#include "bench/scaling/ScalingBench.h"
#include "ui/testing/UiTest.h"

#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

using setupctrls::THelpForm;
using ui::testing::TBareHelpWindow;

const std::string HelpWindow = "the help window";
const std::string BareHelp = "a QTextEdit given HTML";

// The help window's client size on the benchmark's screen, which it takes from the screen.
constexpr int ScreenWidth = 1280, ScreenHeight = 1024;
constexpr int HelpClientWidth = 488, HelpClientHeight = 222;

std::unique_ptr<bench::TStepProgram> MakeProgram(const std::string& side, int64_t, const std::string& input) {
    const std::string text = bench::ReadFile(input);
    if (side == HelpWindow)
        return std::make_unique<bench::TFreshPartsProgram<THelpForm>>(
            [] { return std::make_unique<THelpForm>(nullptr, setupctrls::frametexts::TFrameSettings{}); },
            [text](THelpForm& help) {
                help.HelpRich->LoadRichText(text);
                help.Show();
            },
            [](THelpForm& help) { return ui::testing::Exposed(&help); });
    if (side == BareHelp)
        return std::make_unique<bench::TFreshPartsProgram<TBareHelpWindow>>(
            [] { return std::make_unique<TBareHelpWindow>(HelpClientWidth, HelpClientHeight); },
            [text](TBareHelpWindow& window) { window.Open(text); },
            [](const TBareHelpWindow& window) { return window.Exposed(); });
    throw std::invalid_argument("no side " + side);
}

} // namespace

int main(int argc, char** argv) {
    bench::TCurve document;
    document.Title = "A rich-text document of S bytes: read into the help window's box, and first painted";
    document.Unit = "bytes";
    document.Sizes = {1'000, 10'000, 100'000, 1'000'000, 10'000'000};
    document.Program = HelpWindow;
    document.Bare = BareHelp;
    document.MakeInput = [](const std::string& side, int64_t bytes, const std::string& path) {
        const bench::TGeneratedDocument generated = bench::GenerateDocument(bytes);
        std::ofstream(path, std::ios::binary) << (side == BareHelp ? generated.Html : generated.Rtf);
    };
    document.DataBytes = [](int64_t bytes) {
        return static_cast<double>(bytes);
    };
    document.Screen = [](int64_t) {
        return bench::TScreenSize{ScreenWidth, ScreenHeight};
    };
    return bench::RunScalingBenchmark(argc, argv, {document}, MakeProgram);
}
