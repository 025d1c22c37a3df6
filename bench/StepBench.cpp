// The process that runs the comparisons: it starts each side, natively and under callgrind,
// and prints the figures.

#include "bench/StepBench.h"

#include "bench/ChildProcess.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

// Turns a comparison into the command line of one side's process, with self as the program to
// start. The screen is passed only when its width is above 0 and the ratio only when it is not 1,
// so default values leave just the first four entries. A 1280 by 720 screen at ratio 1.5 adds
// --screen=1280x720 and --ratio=1.500000, since std::to_string writes six decimals.
std::vector<std::string> SideCommand(const std::string& self, const std::string& side, const TComparison& c,
                                     int steps, int repetitions) {
    std::vector<std::string> command{self, "--side=" + side, "--steps=" + std::to_string(steps),
                                     "--repetitions=" + std::to_string(repetitions)};
    if (c.ScreenWidth > 0)
        command.push_back("--screen=" + std::to_string(c.ScreenWidth) + "x" + std::to_string(c.ScreenHeight));
    if (c.PixelRatio != 1)
        command.push_back("--ratio=" + std::to_string(c.PixelRatio));
    return command;
}

struct TSamples {
    std::vector<double> Nanoseconds, Bytes;
};

// Appends to samples instead of replacing them, so the two rounds of Compare pool into one set and
// the median is taken over both. A process that did not start or ended with a non-zero status
// throws before its output is read, which abandons the whole comparison.
void RunNatively(const std::string& side, const std::vector<std::string>& command, TSamples& samples) {
    const TExit exit = Run(command);
    if (!exit.Started || exit.Status != 0)
        throw std::runtime_error("the side " + side + " failed");
    const TSideReport report = ReadSideReport(exit.Output);
    samples.Nanoseconds.insert(samples.Nanoseconds.end(), report.Nanoseconds.begin(),
                               report.Nanoseconds.end());
    samples.Bytes.insert(samples.Bytes.end(), report.Bytes.begin(), report.Bytes.end());
}

// A bare figure of 0 prints the ratio as 0.00 and counts as a missed goal; a goal of 0 prints no
// verdict. With program 120, bare 100 and goal 1.25 the ratio is 1.20 and the goal is met.
void PrintRow(const char* what, double program, double bare, const char* unit, double goal) {
    std::printf("  %-26s %14.1f %14.1f %s  ratio %5.2f", what, program, bare, unit,
                bare > 0 ? program / bare : 0.0);
    if (goal > 0)
        std::printf("  (goal <= %.2f: %s)", goal, bare > 0 && program / bare <= goal ? "met" : "MISSED");
    std::printf("\n");
}

void Print(const TResult& r) {
    const TComparison& c = r.Comparison;
    std::printf("\n%s", c.Title.c_str());
    if (c.ScreenWidth > 0)
        std::printf(", screen %d x %d", c.ScreenWidth, c.ScreenHeight);
    if (c.PixelRatio != 1)
        std::printf(" at ratio %g", c.PixelRatio);
    std::printf(": %s against %s\n", c.Program.c_str(), c.Bare.c_str());
    // A count of 0 on either side means there is no ratio to judge, so the row gives way to a
    // note.
    if (r.Program.Instructions > 0 && r.Bare.Instructions > 0)
        PrintRow("instructions per step", r.Program.Instructions, r.Bare.Instructions, "  ",
                 c.InstructionGoal);
    else
        std::printf("  instructions per step: not counted (valgrind is not installed)\n");
    PrintRow("wall time per step", r.Program.Nanoseconds / 1000, r.Bare.Nanoseconds / 1000, "us", 0);
    PrintRow("bytes allocated per step", r.Program.Bytes, r.Bare.Bytes, "  ", c.BytesGoal);
    // Stdout may be buffered in full when it goes to a file or pipe; the flush keeps these rows
    // ahead of what a later failure writes to stderr.
    std::fflush(stdout);
}

// Both sides of the comparison, each natively in two rounds, then each under callgrind.
TResult Compare(const std::string& self, const TComparison& c, const TRunSettings& settings) {
    TSamples program, bare;
    // Two rounds, each side in turn, so that a machine that slows down weighs on both.
    const int perRound = (settings.Repetitions + 1) / 2;
    // perRound is rounded up, so 7 repetitions become two rounds of 4 and each side yields 8
    // samples, not 7.
    for (int round = 0; round < 2; ++round) {
        RunNatively(c.Bare, SideCommand(self, c.Bare, c, settings.Steps, perRound), bare);
        RunNatively(c.Program, SideCommand(self, c.Program, c, settings.Steps, perRound), program);
    }
    // The same CountedSteps goes into the command and into CountInstructions; the two must agree
    // for the result to be a figure per step. The rethrow adds the side's name to the message.
    auto counted = [&](const std::string& side) {
        try {
            return CountInstructions(SideCommand(self, side, c, settings.CountedSteps, 1),
                                     settings.CountedSteps);
        } catch (const std::exception& e) {
            throw std::runtime_error("the side " + side + ": " + e.what());
        }
    };
    TResult r{c, {}, {}};
    r.Program = {counted(c.Program), Median(program.Nanoseconds), Median(program.Bytes)};
    r.Bare = {counted(c.Bare), Median(bare.Nanoseconds), Median(bare.Bytes)};
    return r;
}

} // namespace

std::vector<TResult> RunComparisons(const std::vector<TComparison>& comparisons,
                                    const TRunSettings& settings) {
    const std::string self = ThisProgram();
    // The driver library writes a trace line per call when asked to; that is not the step.
    unsetenv("HWLINK_SIM_TRACE");
    // A comparison that fails is reported, and the others still run.
    std::vector<TResult> results;
    for (const TComparison& c : comparisons) {
        try {
            // Nothing is added when Compare throws, so results can be shorter than comparisons:
            // match them by their Comparison member, not by index.
            results.push_back(Compare(self, c, settings));
            Print(results.back());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "\n%s: %s\n", c.Title.c_str(), e.what());
        }
    }
    return results;
}

} // namespace bench
