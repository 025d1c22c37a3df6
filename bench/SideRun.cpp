// One side of a step benchmark, in the process of its own that the benchmark started.

#include "bench/AllocationCounter.h"
#include "bench/StepBench.h"
#include "ui/start/Start.h"
#include "ui/testing/OffscreenScreen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

// Callgrind counts the instructions inside this function only (see StepBench.cpp), so it
// must stay a call of its own.
[[gnu::noinline]] void RunMeasuredStep(TStepProgram& program) {
    program.Step();
}

namespace {

constexpr int WarmUpSteps = 20;

struct TSideArguments {
    std::string Side;
    int ScreenWidth = 0, ScreenHeight = 0;
    double Ratio = 1;
    int Steps = 0, Repetitions = 0;
};

// --side=NAME --screen=WxH --ratio=PIXELRATIO --steps=N --repetitions=R
TSideArguments ReadArguments(int argc, char** argv) {
    TSideArguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) {
            const std::string prefix = std::string("--") + name + "=";
            return arg.rfind(prefix, 0) == 0 ? arg.substr(prefix.size()) : std::string();
        };
        if (const std::string side = value("side"); !side.empty())
            a.Side = side;
        else if (const std::string screen = value("screen"); !screen.empty())
            std::sscanf(screen.c_str(), "%dx%d", &a.ScreenWidth, &a.ScreenHeight);
        else if (const std::string ratio = value("ratio"); !ratio.empty())
            a.Ratio = std::atof(ratio.c_str());
        else if (const std::string steps = value("steps"); !steps.empty())
            a.Steps = std::atoi(steps.c_str());
        else if (const std::string repetitions = value("repetitions"); !repetitions.empty())
            a.Repetitions = std::atoi(repetitions.c_str());
    }
    return a;
}

struct TRepetition {
    double Nanoseconds = 0;
    uint64_t Bytes = 0;
};

// Each step timed and its allocations counted apart from the set-up that comes before it.
TRepetition RunRepetition(TStepProgram& program, int steps) {
    TRepetition figures;
    for (int i = 0; i < steps; ++i) {
        program.BeforeStep();
        const uint64_t bytesBefore = AllocatedBytes();
        const auto start = std::chrono::steady_clock::now();
        RunMeasuredStep(program);
        const auto end = std::chrono::steady_clock::now();
        figures.Bytes += AllocatedBytes() - bytesBefore;
        figures.Nanoseconds += std::chrono::duration<double, std::nano>(end - start).count();
    }
    return figures;
}

} // namespace

bool IsSideRun(int argc, char** argv) {
    return !ReadArguments(argc, argv).Side.empty();
}

int RunSide(int argc, char** argv, const TProgramFactory& makeProgram) {
    const TSideArguments a = ReadArguments(argc, argv);
    if (a.ScreenWidth > 0 && a.ScreenHeight > 0)
        ui::testing::UseScaledOffscreenScreen(a.ScreenWidth, a.ScreenHeight, a.Ratio);
    else
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Start(argc, argv);
    const std::unique_ptr<TStepProgram> program = makeProgram(a.Side);
    for (int i = 0; i < WarmUpSteps; ++i) {
        program->BeforeStep();
        program->Step();
    }
    program->Reset();
    for (int r = 0; r < a.Repetitions; ++r) {
        const TRepetition figures = RunRepetition(*program, a.Steps);
        if (const std::string fault = program->Fault(); !fault.empty()) {
            std::fprintf(stderr, "%s: %s\n", a.Side.c_str(), fault.c_str());
            return 1;
        }
        std::printf("repetition %.1f %.1f\n", figures.Nanoseconds / a.Steps,
                    static_cast<double>(figures.Bytes) / a.Steps);
        program->Reset();
    }
    return 0;
}

} // namespace bench
