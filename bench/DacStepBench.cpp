// One DAC slider step, whole: a Right key to the focused slider through Qt's input path, the
// handler (the conversion, the driver library's write, the readout's text), until the repaint
// is in the window's backing store; against a bare Qt window with DAC's widgets, positions
// and fonts whose slider handler does the same work and shows the text in a QLabel.

#include "DAC/Main.h"
#include "bench/StepBench.h"
#include "bench/bare/BareDacWindow.h"
#include "driverlink/HwLink.h"
#include "ui/testing/UiTest.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr int LineSize = 16;

std::string ReadoutAt(int position) {
    return Main::FormatOutput(position / LineSize, 12);
}

std::string SliderFault(int position, const std::string& readout) {
    if (position == 0)
        return "the slider did not move";
    return readout == ReadoutAt(position) ? std::string() : "the readout does not show the slider's position";
}

class TDacProgram : public bench::TStepProgram {
public:
    TDacProgram() {
        ui::testing::ShowAndWait(FForm.get());
        FForm->Initialize->Click();
        FForm->Value->SetFocus();
        if (!ui::testing::WaitUntil([this] { return FForm->Value->Focused(); }))
            throw std::runtime_error("the slider has no focus");
    }
    void Step() override { ui::testing::PressKeyInWindow(FForm.get(), "Right"); }
    void Reset() override {
        FForm->Value->SetPosition(0);
        ui::testing::ProcessEvents();
    }
    std::string Fault() const override {
        return SliderFault(FForm->Value->Position(), FForm->LOutput->Caption());
    }

private:
    std::unique_ptr<Main::TMainForm> FForm = std::make_unique<Main::TMainForm>(nullptr);
};

// What DAC's handler does for one change: the same conversion, writes and text. Channel 2 is
// "All Channels".
std::string BareHandler(int position, int channel) {
    constexpr int Channels = 2;
    Main::OutputValue = static_cast<uint16_t>(position);
    Main::VoltOffset = 0.0;
    Main::VoltSpan = 10.0;
    const auto word = static_cast<int32_t>(std::ldexp(Main::OutputValue / 65536.0, Main::Resolution));
    for (int c = 0; c < Channels; ++c)
        if (c == channel || channel == Channels)
            RelOutPort(0, 12 + 2 * c, word);
    return Main::FormatOutput(word, Main::Resolution);
}

class TBareProgram : public bench::TStepProgram {
public:
    void Step() override {
        FWindow.PressKey("Right");
        ui::testing::ProcessEvents();
    }
    void Reset() override {
        FWindow.SetPosition(0);
        ui::testing::ProcessEvents();
    }
    std::string Fault() const override { return SliderFault(FWindow.Position(), FWindow.Readout()); }

private:
    ui::testing::TBareDacWindow FWindow{BareHandler};
};

std::unique_ptr<bench::TStepProgram> MakeProgram(const std::string& side) {
    if (side == "DAC")
        return std::make_unique<TDacProgram>();
    return std::make_unique<TBareProgram>();
}

} // namespace

int main(int argc, char** argv) {
    if (bench::IsSideRun(argc, argv))
        return bench::RunSide(argc, argv, MakeProgram);
    // 500 steps of 16 stay within the slider's range of 65535.
    bench::RunComparisons({{"DAC slider step", "DAC", "bare Qt", 0, 0, 1.15, 2.0}}, {});
    return 0;
}
