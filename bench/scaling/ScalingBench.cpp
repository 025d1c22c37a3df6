/*
 * Starts the program again as a child process for each measurement and turns the children's
 * reports into tables and verdicts. RunScalingBenchmark runs one side when the arguments mark the
 * process as a child; otherwise it reads the settings and hands each curve to RunCurve. There the
 * inputs are written first, then Measure returns a TPoint per size and side, and these points feed
 * the rows and, after the last size, the judgements of growth, memory and ratio to bare Qt. An
 * instruction figure of 0 stands for not counted, and growth and ratio are then judged by wall
 * time.
 */
#include "bench/scaling/ScalingBench.h"

#include "bench/ChildProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

struct TScalingSettings {
    int Repetitions = 3; // native processes per size and side, for the wall time
    bool CountInstructions = true;
    bool Smoke = false;      // the smallest size of each curve, once natively, to see it work
    bool KeepInputs = false; // for running a side by hand, under a profiler say
};

// Cost in proportion to size has exponent 1 and quadratic cost has 2, so 1.1 accepts work that is
// linear or barely above it.
constexpr double ExponentGoal = 1.1;
constexpr double MemoryFactor = 1.2; // of the data's own size, above the program's base
constexpr double BareGoal = 1.3;

// What a size costs one side.
struct TPoint {
    double Instructions = 0;       // per step; 0 when not counted
    double Milliseconds = 0;       // per step, the median of the processes
    double PeakMegabytes = 0;      // the median of the processes
    double AllocatedMegabytes = 0; // per step
};

// The folder of the generated inputs, removed with everything in it unless kept.
class TInputFolder {
public:
    explicit TInputFolder(bool keep) : FKeep(keep) {
        char name[] = "/tmp/scaling-XXXXXX";
        // mkdtemp replaces the X's in place, so the name must be a writable array, and FPath can
        // be set only afterwards.
        if (!mkdtemp(name))
            throw std::runtime_error("cannot make a folder for the inputs");
        FPath = name;
    }
    ~TInputFolder() {
        // With an error_code a failed removal is ignored instead of throwing from the destructor,
        // which may be running because a failed measurement is unwinding RunCurve.
        std::error_code ignored;
        if (!FKeep)
            std::filesystem::remove_all(FPath, ignored);
    }
    // A copy would remove the folder when it is destroyed, while the original still gives out
    // paths into it.
    TInputFolder(const TInputFolder&) = delete;
    TInputFolder& operator=(const TInputFolder&) = delete;
    // The path follows from side and size alone, so RunCurve and SideCommand reach the same file
    // without sharing a list: the program's side at 100000 with ".jpg" is program-100000.jpg.
    std::string File(const TCurve& curve, const std::string& side, int64_t size) const {
        const bool bare = side == curve.Bare;
        return FPath + "/" + (bare ? "bare-" : "program-") + std::to_string(size) + curve.InputExtension;
    }

private:
    std::string FPath;
    bool FKeep;
};

// The steps of one process: a small work gets more, so that its time is not all noise.
int StepsAt(const TCurve& curve, int64_t size) {
    // Integer division, from the curve's largest size even in a smoke run. With a largest size of
    // 64,000,000, size 100,000 gives 640 / 100 = 6 steps, and 1,000,000 gives 64 / 100 = 0, raised
    // to 1. A size must be above zero.
    return static_cast<int>(std::clamp<int64_t>(curve.Sizes.back() / size / 100, 1, 20));
}

std::vector<std::string> SideCommand(const TCurve& curve, const TInputFolder& inputs, const std::string& side,
                                     int64_t size, int steps) {
    // The first size serves as the rehearsal, so Sizes must not be empty and must start with the
    // smallest. When that size itself is measured, both input arguments name the same file.
    const int64_t rehearsal = curve.Sizes.front();
    std::vector<std::string> command{ThisProgram(),
                                     "--side=" + side,
                                     "--steps=" + std::to_string(steps),
                                     "--repetitions=1",
                                     "--warm-up=0",
                                     "--size=" + std::to_string(size),
                                     "--input=" + inputs.File(curve, side, size),
                                     "--rehearsal-size=" + std::to_string(rehearsal),
                                     "--rehearsal-input=" + inputs.File(curve, side, rehearsal)};
    if (curve.Screen) {
        const TScreenSize screen = curve.Screen(size);
        command.push_back("--screen=" + std::to_string(screen.Width) + "x" + std::to_string(screen.Height));
    }
    return command;
}

// Times and allocations are pooled over the steps of all processes before the median is taken,
// while peak memory gives one value per process: 3 processes of 6 steps give 18 times and 3 peaks.
// Instructions are counted afterwards in a separate run of the same command, so that counting does
// not disturb the timed runs.
TPoint Measure(const TCurve& curve, const TInputFolder& inputs, const std::string& side, int64_t size,
               const TScalingSettings& settings) {
    const int steps = StepsAt(curve, size);
    const std::vector<std::string> command = SideCommand(curve, inputs, side, size, steps);
    if (settings.KeepInputs) {
        for (const std::string& arg : command)
            std::printf("'%s' ", arg.c_str());
        std::printf("\n");
    }
    std::vector<double> milliseconds, megabytes, allocated;
    for (int r = 0; r < settings.Repetitions; ++r) {
        // One failed process gives up the whole curve: the exception passes through RunCurve to
        // RunScalingBenchmark, which reports it.
        const TExit exit = Run(command);
        if (!exit.Started || exit.Status != 0)
            throw std::runtime_error(side + " failed at " + std::to_string(size));
        const TSideReport report = ReadSideReport(exit.Output);
        // Bytes is read with the index of Nanoseconds, so a report must hold an allocation figure
        // for each timed step.
        for (size_t i = 0; i < report.Nanoseconds.size(); ++i) {
            milliseconds.push_back(report.Nanoseconds[i] / 1e6);
            allocated.push_back(report.Bytes[i] / 1e6);
        }
        megabytes.push_back(report.PeakKilobytes / 1024);
    }
    TPoint point{0, Median(milliseconds), Median(megabytes), Median(allocated)};
    if (settings.CountInstructions) {
        try {
            point.Instructions = CountInstructions(command, steps);
        } catch (const std::exception& e) {
            throw std::runtime_error(side + " at " + std::to_string(size) + ": " + e.what());
        }
    }
    return point;
}

// The slope is the log of the cost ratio over the log of the size ratio: 8 times the cost for 4
// times the size gives log 8 / log 4 = 1.5. A cost of 0 has no logarithm and yields 0, which
// PrintGrowth takes as not counted. The two sizes must differ, or the divisor is 0.
double Exponent(double smallCost, double largeCost, int64_t smallSize, int64_t largeSize) {
    if (smallCost <= 0 || largeCost <= 0)
        return 0;
    return std::log(largeCost / smallCost) / std::log(static_cast<double>(largeSize) / smallSize);
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

void PrintHeader(const TCurve& curve) {
    std::printf("\n%s\n", curve.Title.c_str());
    std::printf("  %12s | %16s %10s %9s %9s", curve.Unit.c_str(), "instructions", "wall ms", "peak MB",
                "alloc MB");
    if (!curve.Bare.empty())
        std::printf(" | %16s %10s %9s | %6s %6s", "bare Qt instr.", "wall ms", "peak MB", "instr.", "time");
    std::printf("\n");
}

// The column widths repeat those of PrintHeader and must change together with them. A ratio whose
// bare figure is 0 is printed as 0 instead of being divided.
void PrintRow(const TCurve& curve, int64_t size, const TPoint& p, const std::optional<TPoint>& bare) {
    std::printf("  %12lld | %16.0f %10.2f %9.1f %9.2f", static_cast<long long>(size), p.Instructions,
                p.Milliseconds, p.PeakMegabytes, p.AllocatedMegabytes);
    if (!curve.Bare.empty() && bare) {
        const double ir = bare->Instructions > 0 ? p.Instructions / bare->Instructions : 0;
        const double tr = bare->Milliseconds > 0 ? p.Milliseconds / bare->Milliseconds : 0;
        std::printf(" | %16.0f %10.2f %9.1f | %6.2f %6.2f", bare->Instructions, bare->Milliseconds,
                    bare->PeakMegabytes, ir, tr);
    }
    std::printf("\n");
    // Flushed so that a finished size shows while the next one is still being measured, even when
    // the output goes to a file or pipe.
    std::fflush(stdout);
}

void PrintGrowth(const TCurve& curve, const std::vector<TPoint>& program, const std::vector<TPoint>& bare) {
    const size_t n = curve.Sizes.size();
    if (n < 2)
        return;
    // Indexes come from curve.Sizes, so the point vectors must hold one entry per size, in the
    // same order.
    const int64_t s1 = curve.Sizes[n - 2], s2 = curve.Sizes[n - 1];
    auto exponents = [&](const std::vector<TPoint>& p, double TPoint::*cost) {
        return Exponent(p[n - 2].*cost, p[n - 1].*cost, s1, s2);
    };
    const double instructions = exponents(program, &TPoint::Instructions);
    const double time = exponents(program, &TPoint::Milliseconds);
    std::printf("  growth exponent from %lld to %lld: instructions %.2f, wall time %.2f",
                static_cast<long long>(s1), static_cast<long long>(s2), instructions, time);
    if (!bare.empty())
        std::printf(" (bare Qt %.2f, %.2f)", exponents(bare, &TPoint::Instructions),
                    exponents(bare, &TPoint::Milliseconds));
    const double judged = instructions > 0 ? instructions : time;
    std::printf("  goal <= %.2f: %s\n", ExponentGoal, Verdict(judged <= ExponentGoal));
}

// The data at each size: as the curve says, or what the bare Qt side holds above its base.
double DataMegabytes(const TCurve& curve, size_t i, const std::vector<TPoint>& bare) {
    // Divided by 1024 twice to match PeakMegabytes, which Measure derives from kilobytes:
    // 64,000,000 pixels of 4 bytes are 256,000,000 bytes, about 244.1 MB.
    if (curve.DataBytes)
        return curve.DataBytes(curve.Sizes[i]) / (1024 * 1024);
    // Measured this way the data at the first size is 0, so the base in PrintMemory becomes the
    // program's whole first peak.
    return bare.empty() ? 0 : bare[i].PeakMegabytes - bare.front().PeakMegabytes;
}

// The base is what the program holds at the smallest size, less that size's data.
void PrintMemory(const TCurve& curve, const std::vector<TPoint>& program, const std::vector<TPoint>& bare) {
    if (!curve.DataBytes && bare.empty())
        return;
    const double base = program.front().PeakMegabytes - DataMegabytes(curve, 0, bare);
    std::vector<std::string> missed;
    // The limit has half a megabyte of slack, which the printed sum leaves out. With a base of 50
    // MB and data of 244.1 MB it is 50 + 292.9 + 0.5 = 343.4 MB.
    for (size_t i = 0; i < program.size(); ++i)
        if (program[i].PeakMegabytes > base + MemoryFactor * DataMegabytes(curve, i, bare) + 0.5)
            missed.push_back(std::to_string(curve.Sizes[i]));
    const size_t last = program.size() - 1;
    std::printf("  peak memory at %lld: %.1f MB; base %.1f MB + %.1f x %s %.1f MB = %.1f MB",
                static_cast<long long>(curve.Sizes[last]), program[last].PeakMegabytes, base, MemoryFactor,
                curve.DataBytes ? "data" : "bare Qt's data", DataMegabytes(curve, last, bare),
                base + MemoryFactor * DataMegabytes(curve, last, bare));
    if (missed.empty()) {
        std::printf("  goal: met at every size\n");
        return;
    }
    std::printf("  goal: MISSED at");
    for (const std::string& size : missed)
        std::printf(" %s", size.c_str());
    std::printf("\n");
}

// Both points must be from the largest size, which the printed line names; RunCurve passes the
// last of each vector. 360 instructions against 300 give 1.20, within the goal.
void PrintAgainstBare(const TCurve& curve, const TPoint& program, const TPoint& bare) {
    const double instructions = bare.Instructions > 0 ? program.Instructions / bare.Instructions : 0;
    const double time = bare.Milliseconds > 0 ? program.Milliseconds / bare.Milliseconds : 0;
    const double judged = instructions > 0 ? instructions : time;
    std::printf("  against bare Qt at %lld: instructions %.2f, wall time %.2f  goal <= %.2f: %s\n",
                static_cast<long long>(curve.Sizes.back()), instructions, time, BareGoal,
                Verdict(judged <= BareGoal));
}

void RunCurve(const TCurve& curve, const TScalingSettings& settings) {
    const TInputFolder inputs(settings.KeepInputs);
    const std::vector<int64_t> sizes =
        settings.Smoke ? std::vector<int64_t>{curve.Sizes.front()} : curve.Sizes;
    std::vector<std::string> sides{curve.Program};
    if (!curve.Bare.empty())
        sides.push_back(curve.Bare);
    // All inputs are written before the first process starts, because each process also reads the
    // rehearsal input of the smallest size, and so that writing them does not overlap a
    // measurement.
    for (const int64_t size : sizes)
        for (const std::string& side : sides)
            curve.MakeInput(side, size, inputs.File(curve, side, size));
    PrintHeader(curve);
    std::vector<TPoint> program, bare;
    for (const int64_t size : sizes) {
        program.push_back(Measure(curve, inputs, curve.Program, size, settings));
        if (!curve.Bare.empty())
            bare.push_back(Measure(curve, inputs, curve.Bare, size, settings));
        PrintRow(curve, size, program.back(), bare.empty() ? std::nullopt : std::optional(bare.back()));
    }
    // A smoke run has one point per side, while PrintGrowth would index by the full list of sizes.
    if (settings.Smoke)
        return;
    PrintGrowth(curve, program, bare);
    PrintMemory(curve, program, bare);
    if (!bare.empty())
        PrintAgainstBare(curve, program.back(), bare.back());
}

// What the command line asks for; nothing when it asks for what there is not.
std::optional<TScalingSettings> ReadSettings(int argc, char** argv) {
    TScalingSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--smoke") {
            // Arguments apply in order, so a later --repetitions=N still raises the count that
            // --smoke sets to 1.
            settings.Smoke = true;
            settings.Repetitions = 1;
            settings.CountInstructions = false;
        } else if (arg == "--keep-inputs") {
            settings.KeepInputs = true;
        } else if (arg == "--no-callgrind") {
            settings.CountInstructions = false;
        } else if (arg.rfind("--repetitions=", 0) == 0) {
            // The 14 skips the length of "--repetitions=". Text that is not a number reads as 0
            // and becomes 1, so Measure has at least one process to take medians from.
            settings.Repetitions = std::max(1, std::atoi(arg.c_str() + 14));
        } else {
            std::fprintf(
                stderr,
                "unknown argument %s (known: --smoke, --no-callgrind, --repetitions=N, --keep-inputs)\n",
                arg.c_str());
            return std::nullopt;
        }
    }
    return settings;
}

} // namespace

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // An empty file sets the fail state of the string stream, not of the file, and simply gives an
    // empty string.
    text << in.rdbuf();
    return text.str();
}

int RunScalingBenchmark(int argc, char** argv, const std::vector<TCurve>& curves,
                        const TSizedProgramFactory& makeProgram) {
    // Checked first, since ReadSettings would refuse a child's arguments such as --side as
    // unknown.
    if (IsSideRun(argc, argv))
        return RunSide(argc, argv, makeProgram);
    const std::optional<TScalingSettings> settings = ReadSettings(argc, argv);
    if (!settings)
        return 2;
    // The driver library writes a trace line per call when asked to; that is not the step.
    unsetenv("HWLINK_SIM_TRACE");
    bool ok = true;
    for (const TCurve& curve : curves) {
        // Caught per curve, so that one failure leaves the remaining curves to run.
        try {
            RunCurve(curve, *settings);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "\n%s: %s\n", curve.Title.c_str(), e.what());
            ok = false;
        }
    }
    // A missed goal is only printed and does not change the result: 1 means that a curve failed to
    // run, and 2 above means a bad argument.
    return ok ? 0 : 1;
}

} // namespace bench
