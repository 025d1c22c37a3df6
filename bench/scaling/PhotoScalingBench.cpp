// A photograph of P pixels (0.1 to 64 million, JPEG) read from its file, decoded and first
// painted on the board of a maximised main form with a menu bar, as Settings shows it;
// against bare Qt reading it with QImageReader into a QLabel in the same window. The board's
// photograph larger than the window is cut by the window, as the label's is.

#include "bench/BoardForm.h"
#include "bench/FreshPartsProgram.h"
#include "bench/bare/BarePhotoLabelWindow.h"
#include "bench/scaling/PhotoGenerator.h"
#include "bench/scaling/ScalingBench.h"
#include "ui/graphics/JPEGImage.h"

#include <memory>
#include <stdexcept>

namespace {

const std::string OnBoard = "the board";
const std::string InLabel = "QImageReader and a QLabel";

using bench::TBoardForm;
using ui::testing::TBarePhotoLabelWindow;

std::unique_ptr<bench::TStepProgram> MakeProgram(const std::string& side, int64_t, const std::string& input) {
    ui::RegisterJPEGFormat();
    if (side == OnBoard)
        return std::make_unique<bench::TFreshPartsProgram<TBoardForm>>(
            [] { return std::make_unique<TBoardForm>(); },
            [input](TBoardForm& board) {
                board.Board->Picture()->LoadFromFile(input);
                board.Form->Show();
            },
            [](const TBoardForm& board) { return board.Painted(); });
    if (side == InLabel)
        return std::make_unique<bench::TFreshPartsProgram<TBarePhotoLabelWindow>>(
            [] { return std::make_unique<TBarePhotoLabelWindow>(); },
            [input](TBarePhotoLabelWindow& window) { window.Open(input); },
            [](const TBarePhotoLabelWindow& window) { return window.Exposed(); });
    throw std::invalid_argument("no side " + side);
}

} // namespace

int main(int argc, char** argv) {
    bench::TCurve photo;
    photo.Title = "A photograph of P pixels: read, decoded, and first painted on the board";
    photo.Unit = "pixels";
    photo.Sizes = {100'000, 1'000'000, 10'000'000, 64'000'000};
    photo.Program = OnBoard;
    photo.Bare = InLabel;
    photo.MakeInput = [](const std::string&, int64_t pixels, const std::string& path) {
        bench::WritePhotograph(path, bench::PhotoOfPixels(pixels));
    };
    photo.InputExtension = ".jpg";
    // The decoded pixels, four bytes each.
    photo.DataBytes = [](int64_t pixels) {
        return 4.0 * static_cast<double>(pixels);
    };
    photo.Screen = [](int64_t) {
        return bench::TScreenSize{1920, 1080};
    };
    return bench::RunScalingBenchmark(argc, argv, {photo}, MakeProgram);
}
