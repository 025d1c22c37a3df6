// A board with H highlights (3 to 3,000, none overlapping, spread over a photograph large
// enough for all of them) on a screen that shows the whole photograph:
// - its first paint with every highlight's images built;
// - the pointer crossing 100 circles, through the window system's input: each enter lights
//   one, each leave onto the board between the circles clears it (highlights without popups);
// - one walk through the menu group with Next over all of them, each popup built and painted
//   on its first opening.
// What one step does is the same at every size for the pointer, and grows with H for the
// others; the layer has no bare Qt counterpart of the highlights.

#include "SetupCtrls/BoardView/PopupForm.h"
#include "bench/BoardForm.h"
#include "bench/FreshPartsProgram.h"
#include "bench/scaling/PhotoGenerator.h"
#include "bench/scaling/ScalingBench.h"
#include "ui/graphics/JPEGImage.h"
#include "ui/graphics/Picture.h"
#include "ui/testing/UiTest.h"

#include <memory>
#include <stdexcept>

namespace {

using bench::TBoardForm;
using setupctrls::TBoardHighlight;

const std::string FirstPaint = "first paint";
const std::string Pointer = "pointer over 100 circles";
const std::string Walk = "walk with Next";

// Circles of 48 pixels, one to a cell of 56, in a grid of 60 by 50: room for 3,000.
constexpr int Cell = 56, Circle = 48, Inset = (Cell - Circle) / 2, Columns = 60, Rows = 50;
constexpr bench::TPhotoSize Photo{Columns * Cell, Rows* Cell};
constexpr int CrossedCircles = 100;

// A board on a maximised form, with h highlights spread evenly over the grid.
std::unique_ptr<TBoardForm> MakeBoard(const ui::TPicture& photo, int64_t h, bool popups) {
    auto board = std::make_unique<TBoardForm>();
    board->Board->SetPicture(photo);
    for (int64_t i = 0; i < h; ++i) {
        const int64_t cell = i * Columns * Rows / h;
        const int left = static_cast<int>(cell % Columns) * Cell + Inset;
        const int top = static_cast<int>(cell / Columns) * Cell + Inset;
        TBoardHighlight* highlight =
            board->Add("Option &" + std::to_string(i + 1), ui::Bounds(left, top, Circle, Circle));
        highlight->SetCreatePopup(popups);
    }
    board->Board->SetFirst(board->Highlights.front());
    return board;
}

std::unique_ptr<TBoardForm> ShownBoard(const ui::TPicture& photo, int64_t h, bool popups) {
    std::unique_ptr<TBoardForm> board = MakeBoard(photo, h, popups);
    board->Form->Show();
    if (!bench::PumpUntil([&board] { return board->Painted(); }))
        throw std::runtime_error("the board did not paint");
    return board;
}

// The pointer goes to the centre of each circle in turn and then onto the board just left of
// it, between the circles.
class TPointerOverCircles : public bench::TStepProgram {
public:
    TPointerOverCircles(const ui::TPicture& photo, int64_t h) : FBoard(ShownBoard(photo, h, false)) {}
    void Step() override {
        const std::vector<TBoardHighlight*>& highlights = FBoard->Highlights;
        for (int i = 0; i < CrossedCircles; ++i) {
            TBoardHighlight* h = highlights[FNext++ % highlights.size()];
            ui::testing::MoveMouse(FBoard->Board, {h->Left() + Circle / 2, h->Top() + Circle / 2});
            const bool lit = h->Hovered();
            ui::testing::MoveMouse(FBoard->Board, {h->Left() - Inset / 2, h->Top() + Circle / 2});
            if (!lit || h->Hovered())
                FFault = "a circle did not light on entering it or stayed lit on leaving it";
        }
    }
    std::string Fault() const override { return FFault; }

private:
    std::unique_ptr<TBoardForm> FBoard;
    size_t FNext = 0;
    std::string FFault;
};

// The tour opens the first highlight's popup; Next on each popup opens the next one's.
void WalkWithNext(TBoardForm& board) {
    board.Board->Perform(setupctrls::WM_STARTTOUR, 0, 0);
    const std::vector<TBoardHighlight*>& highlights = board.Highlights;
    for (size_t i = 0; i < highlights.size(); ++i) {
        setupctrls::TPopupForm* popup = highlights[i]->Popup();
        if (!popup || !bench::PumpUntil([popup] { return ui::testing::Exposed(popup); }))
            throw std::runtime_error("the walk did not open the popup of highlight " + std::to_string(i + 1));
        if (i + 1 < highlights.size())
            popup->NextButton->Click();
    }
}

std::unique_ptr<bench::TStepProgram> MakeProgram(const std::string& side, int64_t h,
                                                 const std::string& input) {
    ui::RegisterJPEGFormat();
    auto photo = std::make_shared<ui::TPicture>();
    photo->LoadFromFile(input);
    if (side == FirstPaint)
        return std::make_unique<bench::TFreshPartsProgram<TBoardForm>>(
            [photo, h] { return MakeBoard(*photo, h, true); }, [](TBoardForm& board) { board.Form->Show(); },
            [](TBoardForm& board) { return board.Painted(); });
    if (side == Pointer)
        return std::make_unique<TPointerOverCircles>(*photo, h);
    if (side == Walk)
        return std::make_unique<bench::TFreshPartsProgram<TBoardForm>>(
            [photo, h] { return ShownBoard(*photo, h, true); }, WalkWithNext,
            [](TBoardForm& board) { return board.Highlights.back()->Popup() != nullptr; });
    throw std::invalid_argument("no side " + side);
}

bench::TCurve Curve(const std::string& side, const std::string& title) {
    bench::TCurve curve;
    curve.Title = "A board with H highlights: " + title;
    curve.Unit = "highlights";
    curve.Sizes = {3, 30, 300, 3'000};
    curve.Program = side;
    curve.MakeInput = [](const std::string&, int64_t, const std::string& path) {
        bench::WritePhotograph(path, Photo);
    };
    curve.InputExtension = ".jpg";
    // The photograph's pixels and each highlight's three images of the spot beneath it.
    curve.DataBytes = [](int64_t h) {
        return 4.0 * Photo.Width * Photo.Height + 3.0 * 4 * Circle * Circle * static_cast<double>(h);
    };
    // The whole photograph in the maximised window, below its menu bar.
    curve.Screen = [](int64_t) {
        return bench::TScreenSize{Photo.Width + 40, Photo.Height + 100};
    };
    return curve;
}

} // namespace

int main(int argc, char** argv) {
    return bench::RunScalingBenchmark(argc, argv,
                                      {Curve(FirstPaint, "first paint with the images built"),
                                       Curve(Pointer, "the pointer across 100 circles"),
                                       Curve(Walk, "one walk with Next over all of them")},
                                      MakeProgram);
}
