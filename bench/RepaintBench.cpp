// A small repaint of Settings' maximised main window: a 65 x 65 square, the size of a
// highlight circle, on the white margin of the form beside the photograph, or on the
// photograph as a highlight's repaint asks for it, from its invalidation until its pixels are
// in the window's backing store; against a bare Qt window with the same menu bar, started
// maximised the same way, that draws its photograph from a kept image. At two screen sizes,
// to show what the cost owes to the window's size, and on a screen at 200 %, where the bare
// window draws the photograph rendered at twice the resolution, as Settings does.

#include "bench/StepBench.h"
#include "bench/bare/BareBoardWindow.h"
#include "template/MainForm.h"
#include "ui/base/Resources.h"
#include "ui/testing/UiTest.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

using ui::TRect;

// The square, in the form's client coordinates on the margin, in the photograph's on it: below
// the circles, which the bare window does not draw.
const TRect Square = ui::Bounds(20, 120, 65, 65);

bool OnPhotograph(const std::string& side) {
    return side.find("photograph") != std::string::npos;
}

class TSettingsProgram : public bench::TStepProgram {
public:
    explicit TSettingsProgram(const std::string& side) {
        FForm->Show();
        if (!ui::testing::WaitUntil([this] { return FForm->BoardImage1->PositionKnown(); }))
            throw std::runtime_error("Settings did not paint its photograph");
        ui::testing::ProcessEvents();
        FTarget = OnPhotograph(side) ? static_cast<ui::TWinControl*>(FForm->BoardImage1) : FForm.get();
    }
    void Step() override {
        FTarget->InvalidateRect(Square);
        ui::testing::ProcessEvents();
    }

private:
    std::unique_ptr<cardtemplate::TMainForm> FForm{std::make_unique<cardtemplate::TMainForm>(nullptr)};
    ui::TWinControl* FTarget = nullptr;
};

class TBareProgram : public bench::TStepProgram {
public:
    explicit TBareProgram(const std::string& side) : FOnPhotograph(OnPhotograph(side)) {}
    void Step() override {
        if (FOnPhotograph)
            FWindow.InvalidatePhotoRect(Square);
        else
            FWindow.InvalidateRect(Square);
        ui::testing::ProcessEvents();
    }

private:
    ui::testing::TBareBoardWindow FWindow{ui::FindResource("board.jpg"), ui::FindResource("board@2x.jpg")};
    bool FOnPhotograph;
};

std::unique_ptr<bench::TStepProgram> MakeProgram(const std::string& side) {
    if (side.rfind("Settings", 0) == 0)
        return std::make_unique<TSettingsProgram>(side);
    return std::make_unique<TBareProgram>(side);
}

double Growth(double small, double large) {
    return small > 0 ? large / small : 0;
}

void PrintGrowth(const std::vector<bench::TResult>& results) {
    std::printf("\nFrom the smaller screen to the larger, per step:\n");
    for (const bench::TResult& small : results)
        for (const bench::TResult& large : results)
            if (large.Comparison.Title == small.Comparison.Title &&
                large.Comparison.PixelRatio == small.Comparison.PixelRatio &&
                large.Comparison.ScreenWidth > small.Comparison.ScreenWidth)
                std::printf("  %s: instructions x %.2f (bare x %.2f), wall time x %.2f (bare x %.2f)\n",
                            small.Comparison.Program.c_str(),
                            Growth(small.Program.Instructions, large.Program.Instructions),
                            Growth(small.Bare.Instructions, large.Bare.Instructions),
                            Growth(small.Program.Nanoseconds, large.Program.Nanoseconds),
                            Growth(small.Bare.Nanoseconds, large.Bare.Nanoseconds));
}

} // namespace

int main(int argc, char** argv) {
    if (bench::IsSideRun(argc, argv))
        return bench::RunSide(argc, argv, MakeProgram);
    std::vector<bench::TComparison> comparisons;
    struct TScreen {
        int Width, Height;
        double Ratio;
    };
    // The last: the first screen's logical size at 200 %, 2560 x 2048 device pixels.
    for (const char* spot : {"margin", "photograph"})
        for (const TScreen& screen : {TScreen{1280, 1024, 1}, TScreen{5120, 2880, 1}, TScreen{1280, 1024, 2}})
            comparisons.push_back({std::string("65 x 65 repaint on the ") + spot,
                                   std::string("Settings, ") + spot, std::string("bare Qt, ") + spot,
                                   screen.Width, screen.Height, 1.3, 0, screen.Ratio});
    PrintGrowth(bench::RunComparisons(comparisons, {}));
    return 0;
}
