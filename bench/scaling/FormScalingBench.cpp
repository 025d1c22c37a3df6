// A stored form of N components (10 to 10,000: card options of ten components each, with
// references and handlers bound by name) read, shown maximised and first painted, on a
// screen that holds the whole form; against a Qt program that builds the same widgets in
// code. The data that the memory goal weighs is what the bare Qt program holds for them.

#include "bench/FreshPartsProgram.h"
#include "bench/bare/BareOptionsWindow.h"
#include "bench/scaling/FormGenerator.h"
#include "bench/scaling/OptionsForm.h"
#include "bench/scaling/ScalingBench.h"
#include "ui/testing/UiTest.h"

#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

using bench::TOptionsForm;
using ui::testing::TBareOptionsWindow;

const std::string FromStoredForm = "the stored form";
const std::string BuiltInCode = "Qt widgets built in code";

// The form's outer size beyond its client area: the menu bar.
constexpr int MenuBarRoom = 40;

std::unique_ptr<bench::TStepProgram> MakeProgram(const std::string& side, int64_t components,
                                                 const std::string& input) {
    if (side == FromStoredForm) {
        // The form is read in the step, into a place made for it before.
        using TFormPlace = std::unique_ptr<TOptionsForm>;
        const std::string text = bench::ReadFile(input);
        return std::make_unique<bench::TFreshPartsProgram<TFormPlace>>(
            [] { return std::make_unique<TFormPlace>(); },
            [text](TFormPlace& form) {
                form = std::make_unique<TOptionsForm>(nullptr, text);
                form->Show();
            },
            [](TFormPlace& form) { return ui::testing::Exposed(form.get()); });
    }
    if (side == BuiltInCode) {
        const bench::TFormLayout layout = bench::LayOutOptions(components);
        return std::make_unique<bench::TFreshPartsProgram<TBareOptionsWindow>>(
            [] { return std::make_unique<TBareOptionsWindow>(); },
            [layout](TBareOptionsWindow& window) { window.Open(layout); },
            [](const TBareOptionsWindow& window) { return window.Exposed(); });
    }
    throw std::invalid_argument("no side " + side);
}

} // namespace

int main(int argc, char** argv) {
    bench::TCurve form;
    form.Title = "A stored form of N components: read, shown and first painted";
    form.Unit = "components";
    form.Sizes = {10, 100, 1'000, 10'000};
    form.Program = FromStoredForm;
    form.Bare = BuiltInCode;
    // The bare side builds its widgets from the layout, which it makes itself from the size.
    form.MakeInput = [](const std::string& side, int64_t components, const std::string& path) {
        if (side == FromStoredForm)
            std::ofstream(path, std::ios::binary) << bench::StoredForm(bench::LayOutOptions(components));
    };
    form.Screen = [](int64_t components) {
        const bench::TFormLayout layout = bench::LayOutOptions(components);
        return bench::TScreenSize{layout.ClientWidth, layout.ClientHeight + MenuBarRoom};
    };
    return bench::RunScalingBenchmark(argc, argv, {form}, MakeProgram);
}
