// One side of a step benchmark, in the process of its own that the benchmark started.

#include "bench/AllocationCounter.h"
#include "bench/StepBench.h"
#include "ui/start/Start.h"
#include "ui/testing/OffscreenScreen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

// Callgrind counts the instructions inside this function only (see StepBench.cpp), so it
// must stay a call of its own.
[[gnu::noinline]] void RunMeasuredStep(TStepProgram& program) {
    program.Step();
}

namespace {

struct TSideArguments {
    std::string Side;
    int ScreenWidth = 0, ScreenHeight = 0;
    double Ratio = 1;
    int Steps = 0, Repetitions = 0;
    int WarmUpSteps = 20;
    int64_t Size = 0;
    std::string Input;
    int64_t RehearsalSize = 0;
    std::string RehearsalInput;
};

// --side=NAME --screen=WxH --ratio=PIXELRATIO --steps=N --repetitions=R [--warm-up=N]
// [--size=N --input=FILE [--rehearsal-size=N --rehearsal-input=FILE]]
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
        else if (const std::string warmUp = value("warm-up"); !warmUp.empty())
            a.WarmUpSteps = std::atoi(warmUp.c_str());
        else if (const std::string size = value("size"); !size.empty())
            a.Size = std::atoll(size.c_str());
        else if (const std::string input = value("input"); !input.empty())
            a.Input = input;
        else if (const std::string rehearsal = value("rehearsal-size"); !rehearsal.empty())
            a.RehearsalSize = std::atoll(rehearsal.c_str());
        else if (const std::string rehearsal = value("rehearsal-input"); !rehearsal.empty())
            a.RehearsalInput = rehearsal;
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

// The process's largest resident size so far, in kilobytes: its own, which the resource usage
// that its parent collects is not (a child started with vfork counts its parent's memory too).
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

} // namespace

TSideReport ReadSideReport(const std::string& output) {
    TSideReport report;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string word;
        double first = 0, second = 0;
        fields >> word >> first >> second;
        if (word == "repetition") {
            report.Nanoseconds.push_back(first);
            report.Bytes.push_back(second);
        } else if (word == "peak") {
            report.PeakKilobytes = first;
        }
    }
    return report;
}

bool IsSideRun(int argc, char** argv) {
    return !ReadArguments(argc, argv).Side.empty();
}

int RunSide(int argc, char** argv, const TProgramFactory& makeProgram) {
    return RunSide(argc, argv, [&makeProgram](const std::string& side, int64_t, const std::string&) {
        return makeProgram(side);
    });
}

int RunSide(int argc, char** argv, const TSizedProgramFactory& makeProgram) {
    const TSideArguments a = ReadArguments(argc, argv);
    if (a.ScreenWidth > 0 && a.ScreenHeight > 0)
        ui::testing::UseScaledOffscreenScreen(a.ScreenWidth, a.ScreenHeight, a.Ratio);
    else
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Start(argc, argv);
    // What a program does once in a process's life (fonts, styles, caches) is done first by a
    // small program of the same kind, which is gone before the measured one is made.
    if (a.RehearsalSize > 0) {
        const std::unique_ptr<TStepProgram> rehearsal =
            makeProgram(a.Side, a.RehearsalSize, a.RehearsalInput);
        rehearsal->BeforeStep();
        rehearsal->Step();
    }
    const std::unique_ptr<TStepProgram> program = makeProgram(a.Side, a.Size, a.Input);
    for (int i = 0; i < a.WarmUpSteps; ++i) {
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
    std::printf("peak %ld\n", PeakKilobytes());
    return 0;
}

} // namespace bench
