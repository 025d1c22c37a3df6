// One slider change in DAC, from the track bar's change notification to the new text of its
// readout (the conversion, the driver library's write and the text; not the repaint), against
// a bare Qt slider whose change handler only sets a QLabel's text, in the same run and started
// the same way: the slider's value changes as a drag would change it. Both windows are shown
// on Qt's off-screen platform. Run it without HWLINK_SIM_TRACE, which makes the library write
// a file line per call.

#include "DAC/Main.h"
#include "ui/core/Application.h"
#include "ui/testing/BareSlider.h"
#include "ui/testing/UiTest.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

// The next position of a slider that steps through its whole range one line at a time.
int NextPosition(int position) {
    return (position + 16) % 65536;
}

void DacSlider(benchmark::State& state) {
    auto form = std::make_unique<Main::TMainForm>(nullptr);
    form->Show();
    form->Initialize->Click();
    ui::testing::ProcessEvents();
    int position = form->Value->Position();
    for (auto _ : state) {
        position = NextPosition(position);
        form->Value->SetPosition(position);
    }
    if (form->LOutput->Caption() != Main::FormatOutput(position / 16, 12))
        state.SkipWithError("the readout does not show the slider's position");
}

void BareSlider(benchmark::State& state) {
    ui::testing::TBareSlider bare;
    int position = 0;
    for (auto _ : state) {
        position = NextPosition(position);
        bare.SetPosition(position);
    }
    if (bare.LabelText() != std::to_string(position))
        state.SkipWithError("the label does not show the slider's position");
}

// Collects the mean time of each benchmark, to print DAC's against the bare slider's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name;
            Real[name] += run.GetAdjustedRealTime() * static_cast<double>(run.iterations);
            Cpu[name] += run.GetAdjustedCPUTime() * static_cast<double>(run.iterations);
            Iterations[name] += static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double MeanReal(const std::string& name) {
        return Iterations[name] > 0 ? Real[name] / Iterations[name] : 0;
    }
    double MeanCpu(const std::string& name) {
        return Iterations[name] > 0 ? Cpu[name] / Iterations[name] : 0;
    }

private:
    std::map<std::string, double> Real;
    std::map<std::string, double> Cpu;
    std::map<std::string, double> Iterations;
};

} // namespace

// Interleaved so that a machine that slows down mid-run weighs on both.
BENCHMARK(BareSlider)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(DacSlider)->Unit(benchmark::kMicrosecond)->Repetitions(3);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Application->Initialize(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double dac = reporter.MeanReal("DacSlider"), bare = reporter.MeanReal("BareSlider");
    const double dacCpu = reporter.MeanCpu("DacSlider"), bareCpu = reporter.MeanCpu("BareSlider");
    if (bare > 0 && bareCpu > 0)
        std::printf(
            "\nslider change: DAC %.2f us, bare Qt slider %.2f us, ratio %.2f (CPU time: %.2f us, %.2f us, "
            "ratio %.2f; goal <= 1.5)\n",
            dac, bare, dac / bare, dacCpu, bareCpu, dacCpu / bareCpu);
    return 0;
}
