// The board view's two once-in-a-lifetime steps, each side in a process of its own:
// - the first paint of a board with three highlights, their images built, against the same
//   board without them: the highlights may add at most 2 ms;
// - the first opening of a popup, from the mouse-enter notification until the popup's first
//   paint is done, against a bare Qt tool window with the same kinds and number of widgets,
//   made, filled and shown the same way.
// Every step gets a new form, made before the step and outside its measurement.

#include "SetupCtrls/BoardView/PopupForm.h"
#include "SetupCtrls/Options/RadioPanel.h"
#include "bench/BoardForm.h"
#include "bench/PumpUntil.h"
#include "bench/StepBench.h"
#include "bench/bare/BareBoardWindow.h"
#include "bench/bare/BarePopupWindow.h"
#include "ui/base/Resources.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Label.h"
#include "ui/core/Form.h"
#include "ui/graphics/JPEGImage.h"
#include "ui/testing/UiTest.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

using namespace setupctrls;
using namespace ui;
using bench::PumpUntil;
using bench::TBoardForm;
namespace uit = ui::testing;

const std::string WithHighlights = "board with three highlights";
const std::string BoardAlone = "the same board alone";
const std::string Popup = "first popup of a highlight";
const std::string BarePopup = "bare Qt tool window";

// The board with the card's photograph.
std::unique_ptr<TBoardForm> MakeBoard() {
    auto board = std::make_unique<TBoardForm>();
    board->Board->Picture()->LoadFromResource("board.jpg");
    return board;
}

// The board's first paint, with or without its highlights.
class TFirstPaint : public bench::TStepProgram {
public:
    explicit TFirstPaint(bool highlights) : FHighlights(highlights) {}
    void BeforeStep() override {
        FBoard.reset(); // the last one goes first, so that its windows are gone
        FBoard = MakeBoard();
        if (FHighlights) {
            FBoard->Add("DAC &Range Selection", Bounds(120, 80, 65, 65));
            FBoard->Add("&Single Ended/Differential", Bounds(300, 200, 65, 65));
            FBoard->Add("&A/D Range Selection", Bounds(480, 140, 61, 38));
        }
    }
    void Step() override {
        FBoard->Form->Show();
        if (!PumpUntil([this] { return FBoard->Painted(); }))
            FFault = "the board did not paint";
    }
    std::string Fault() const override { return FFault; }

private:
    bool FHighlights;
    std::unique_ptr<TBoardForm> FBoard;
    std::string FFault;
};

// What both popups show.
const char* const PanelLabel = "DAC A output range";
const std::vector<std::string> PanelItems{"0 to 5 Volts", "0 to 10 Volts"};
const std::vector<std::string> Explanation{"Select the output range of DAC A and fit the jumper",
                                           "as the drawing shows."};

// The highlight's popup, built on the pointer's first entry.
class TFirstPopup : public bench::TStepProgram {
public:
    void BeforeStep() override {
        FBoard.reset();
        FBoard = MakeBoard();
        FHighlight = FBoard->Add("DAC &Range Selection", Bounds(120, 80, 65, 65));
        FHighlight->SetRadioPanel(MakePanel(*FBoard->Form));
        FBoard->Form->Show();
        if (!PumpUntil([this] { return FBoard->Painted(); }))
            FFault = "the board did not paint";
    }
    void Step() override {
        FHighlight->Perform(CM_MOUSEENTER, 0, 0);
        TPopupForm* popup = FHighlight->Popup();
        if (!popup || !PumpUntil([popup] { return uit::Exposed(popup); }))
            FFault = "the popup did not open";
    }
    std::string Fault() const override { return FFault; }

private:
    static TRadioPanel* MakePanel(TForm& form) {
        auto* panel = new TRadioPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(600, 300, 217, 113);
        auto* label = new TLabel(&form);
        label->SetParent(panel);
        label->SetBounds(8, 8, 120, 13);
        label->SetCaption(PanelLabel);
        auto* list = new TComboBox(&form);
        list->SetParent(panel);
        list->SetBounds(8, 28, 201, 21);
        for (const std::string& item : PanelItems)
            list->Items()->Add(item);
        TStringList lines;
        for (const std::string& line : Explanation)
            lines.Add(line);
        panel->SetLines(lines);
        return panel;
    }

    std::unique_ptr<TBoardForm> FBoard;
    TBoardHighlight* FHighlight = nullptr;
    std::string FFault;
};

// The tool window of a bare program whose main window, maximised with the photograph, is shown
// first, so that the tool window takes the activation from it as the popup does from the
// main form.
class TFirstBarePopup : public bench::TStepProgram {
public:
    void BeforeStep() override {
        FWindow.reset();
        FMain.reset();
        FMain = std::make_unique<uit::TBareBoardWindow>(FindResource("board.jpg"));
        FWindow = std::make_unique<uit::TBarePopupWindow>();
    }
    void Step() override {
        FWindow->Open({"DAC Range Selection", Bounds(600, 300, 217, 222), Bounds(0, 0, 217, 113), PanelLabel,
                       PanelItems, Explanation, 58});
        if (!PumpUntil([this] { return FWindow->Exposed(); }))
            FFault = "the window did not open";
    }
    std::string Fault() const override { return FFault; }

private:
    std::unique_ptr<uit::TBareBoardWindow> FMain;
    std::unique_ptr<uit::TBarePopupWindow> FWindow;
    std::string FFault;
};

std::unique_ptr<bench::TStepProgram> MakeProgram(const std::string& side) {
    RegisterJPEGFormat();
    if (side == WithHighlights || side == BoardAlone)
        return std::make_unique<TFirstPaint>(side == WithHighlights);
    if (side == Popup)
        return std::make_unique<TFirstPopup>();
    if (side == BarePopup)
        return std::make_unique<TFirstBarePopup>();
    throw std::invalid_argument("no side " + side);
}

constexpr double AddedGoalMs = 2.0;     // what three highlights may add to the first paint
constexpr double FrameMs = 1000.0 / 60; // a popup opens within one frame of a 60 Hz screen

void PrintGoals(const std::vector<bench::TResult>& results) {
    for (const bench::TResult& r : results) {
        const double programMs = r.Program.Nanoseconds / 1e6, bareMs = r.Bare.Nanoseconds / 1e6;
        if (r.Comparison.Program == WithHighlights) {
            const double added = programMs - bareMs;
            std::printf(
                "\nThe highlights add %.3f ms to the first paint (goal <= %.1f ms: %s), %.0f instructions\n",
                added, AddedGoalMs, added <= AddedGoalMs ? "met" : "MISSED",
                r.Program.Instructions - r.Bare.Instructions);
        } else if (r.Comparison.Program == Popup) {
            std::printf("\nThe first popup opens in %.3f ms (goal < %.1f ms: %s)\n", programMs, FrameMs,
                        programMs < FrameMs ? "met" : "MISSED");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (bench::IsSideRun(argc, argv))
        return bench::RunSide(argc, argv, MakeProgram);
    const std::vector<bench::TComparison> comparisons{
        {"First paint of the board", WithHighlights, BoardAlone, 1280, 1024, 0, 0},
        {"First opening of a popup", Popup, BarePopup, 1280, 1024, 1.5, 0},
    };
    bench::TRunSettings settings;
    settings.Steps = 20;
    settings.Repetitions = 6;
    settings.CountedSteps = 5;
    PrintGoals(bench::RunComparisons(comparisons, settings));
    return 0;
}
