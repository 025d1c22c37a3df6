#pragma once
// Whole-step benchmarks: a program built on the layer against a bare Qt program that does the
// same work, in the same run. The benchmark starts itself once per side and screen, so that
// each side has a process of its own with nothing warmed up by the other: natively, for the
// wall time and the bytes allocated per step, and under callgrind, for the instructions per
// step, which are steadier than times on a shared machine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// One side of a comparison, set up in its own process.
class TStepProgram {
public:
    virtual ~TStepProgram() = default;
    // Makes ready for the next step, outside the measurement: a step that happens once in a
    // program's life (a first paint, a first opening) gets a fresh program part each time.
    virtual void BeforeStep() {}
    // One step, from the input to its pixels in the window's backing store.
    virtual void Step() = 0;
    // Runs between repetitions, outside the measurement.
    virtual void Reset() {}
    // After the steps: what they failed to do, or empty.
    virtual std::string Fault() const { return {}; }
};

// Makes the side of the given name.
using TProgramFactory = std::function<std::unique_ptr<TStepProgram>(const std::string& side)>;
// Makes the side of the given name for work of that size, whose input is in the file.
using TSizedProgramFactory = std::function<std::unique_ptr<TStepProgram>(
    const std::string& side, int64_t size, const std::string& input)>;

struct TComparison {
    std::string Title;
    std::string Program;                   // the layer's side
    std::string Bare;                      // the bare Qt side
    int ScreenWidth = 0, ScreenHeight = 0; // 0: the platform's own screen
    double InstructionGoal = 0;            // the highest ratio that meets the goal
    double BytesGoal = 0;                  // 0: no goal
    double PixelRatio = 1;                 // of the screen: device pixels to a logical pixel
};

struct TSideFigures {
    double Instructions = 0; // per step; 0 when valgrind could not count them
    double Nanoseconds = 0;  // per step, the median of the repetitions
    double Bytes = 0;        // allocated per step, the median of the repetitions
};

struct TResult {
    TComparison Comparison;
    TSideFigures Program, Bare;
};

struct TRunSettings {
    int Steps = 500;       // per repetition
    int Repetitions = 7;   // each side runs them in two processes, interleaved with the other
    int CountedSteps = 50; // under callgrind
};

// What a side's process reports: per repetition, the wall time and the bytes allocated per
// step, and its peak resident size.
struct TSideReport {
    std::vector<double> Nanoseconds, Bytes;
    double PeakKilobytes = 0;
};
TSideReport ReadSideReport(const std::string& output);

// Whether this process was started to run one side.
bool IsSideRun(int argc, char** argv);
// The main of a side's process: sets up the side on the off-screen platform, runs its steps
// and reports the figures to the process that started it.
int RunSide(int argc, char** argv, const TProgramFactory& makeProgram);
int RunSide(int argc, char** argv, const TSizedProgramFactory& makeProgram);
// Runs each comparison, both sides, and prints its figures and ratios as it goes.
std::vector<TResult> RunComparisons(const std::vector<TComparison>& comparisons,
                                    const TRunSettings& settings);

} // namespace bench
