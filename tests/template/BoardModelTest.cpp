// Seeded random sequences of what a user does on Settings' main form: the pointer into and out
// of circles and popups, clicks on circles, drawn jumpers and the popups' buttons, items picked
// with the mouse and the keyboard, Tab and Shift+Tab, Esc, the Settings menu's entries and the
// close box, with popups put away and shown again on the way. After every step the form is held
// against the model of what the user should see. A failure names the seed and the shortest
// sequence of steps that still fails.
//
// The unit tests run a fixed set of seeds. BOARD_MODEL_RUNS=N runs N new seeds of
// BOARD_MODEL_STEPS steps (200 unless set) instead, as the monkey stage of ./test does.

#include "BoardUser.h"
#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace boardmodel;
using cardtemplate::TMainForm;
namespace uit = ui::testing;

namespace {

struct TFailure {
    size_t Step; // the index of the step after which the form differed
    std::vector<std::string> Differences;
};

struct TRun {
    std::vector<TStep> Steps; // those done, in order
    std::optional<TFailure> Failure;
};

// Settings' main form as the program shows it, without the help window, which would come up
// over the board at a moment of its own; the pointer rests on the photograph. The form comes up
// with the pointer away from it, or it would come up under the pointer where an earlier run left
// it, on a circle perhaps.
class TFreshForm {
public:
    TFreshForm() : Form(std::make_unique<TMainForm>(nullptr)), User(*Form) {
        ui::Application->OnIdle = nullptr;
        const ui::TRect spare = uit::SpareScreen();
        uit::MovePointerTo({spare.Right - 1, spare.Bottom - 1});
        uit::ShowAndWait(Form.get());
        uit::WaitUntil([&] { return Form->UniHighlight->Prepared() && Form->SeDiffHighlight->MenuEntry(); });
        User.Do({TStep::TKind::PointerAway}, Model);
    }
    // Does the step when it can be done, and holds the form against the model; false when the
    // form differs.
    bool Do(const TStep& step, TRun& run) {
        if (!User.CanDo(step, Model))
            return true;
        User.Do(step, Model);
        run.Steps.push_back(step);
        std::vector<std::string> differences = User.Differences(Model);
        if (differences.empty())
            return true;
        run.Failure = TFailure{run.Steps.size() - 1, std::move(differences)};
        return false;
    }

    std::unique_ptr<TMainForm> Form;
    TBoardModel Model;
    TBoardUser User;
};

TRun Explore(unsigned seed, int steps) {
    TFreshForm fresh;
    std::mt19937 random(seed);
    TRun run;
    for (int i = 0; i < steps; ++i)
        if (!fresh.Do(fresh.User.Draw(random, fresh.Model), run))
            break;
    return run;
}

TRun Replay(const std::vector<TStep>& steps) {
    TFreshForm fresh;
    TRun run;
    for (const TStep& step : steps)
        if (!fresh.Do(step, run))
            break;
    return run;
}

// Leaves out ever smaller runs of steps while the rest still fails, down to single steps.
TRun Shorten(TRun failing) {
    failing.Steps.resize(failing.Failure->Step + 1);
    for (size_t chunk = failing.Steps.size() / 2; chunk >= 1; chunk /= 2) {
        for (size_t from = 0; from < failing.Steps.size();) {
            std::vector<TStep> fewer(failing.Steps.begin(), failing.Steps.begin() + static_cast<long>(from));
            const size_t to = std::min(failing.Steps.size(), from + chunk);
            fewer.insert(fewer.end(), failing.Steps.begin() + static_cast<long>(to), failing.Steps.end());
            TRun run = Replay(fewer);
            if (run.Failure) {
                run.Steps.resize(run.Failure->Step + 1);
                failing = std::move(run);
            } else {
                from += chunk;
            }
        }
    }
    return failing;
}

std::string Report(unsigned seed, const TRun& shortest) {
    std::ostringstream text;
    text << "seed " << seed << ": the form differs from the model after these " << shortest.Steps.size()
         << " steps:\n";
    for (size_t i = 0; i < shortest.Steps.size(); ++i)
        text << "  " << i + 1 << ". " << Describe(shortest.Steps[i]) << "\n";
    for (const std::string& difference : shortest.Failure->Differences)
        text << "  - " << difference << "\n";
    return text.str();
}

void RunSeed(unsigned seed, int steps) {
    const TRun run = Explore(seed, steps);
    if (run.Failure)
        ADD_FAILURE() << Report(seed, Shorten(run));
}

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

} // namespace

TEST(BoardModel, TheFormShowsWhatTheModelSaysForFixedSeeds) {
    for (unsigned seed = 1; seed <= 12; ++seed)
        RunSeed(seed, 80);
}

TEST(BoardModel, TheFormShowsWhatTheModelSaysForNewSeeds) {
    const int runs = FromEnvironment("BOARD_MODEL_RUNS", 0);
    if (runs <= 0)
        GTEST_SKIP() << "BOARD_MODEL_RUNS is not set";
    const int steps = FromEnvironment("BOARD_MODEL_STEPS", 200);
    std::random_device device;
    for (int i = 0; i < runs; ++i) {
        const unsigned seed = device();
        std::printf("board model: seed %u, %d steps\n", seed, steps);
        std::fflush(stdout);
        RunSeed(seed, steps);
    }
}
