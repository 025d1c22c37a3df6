#pragma once
// How the cost of a step grows with the size of its work. For every size of a curve the
// benchmark makes the input itself, then starts a process per size and per side (the layer's,
// and the bare Qt program that does the same work): natively, for the wall time and the peak
// memory, and under callgrind, for the instructions. It prints a table per curve with the
// growth exponent between the two largest sizes (the slope of cost against size on log-log
// axes), the peak memory against the data's own size, and the ratio to bare Qt.
//
// Each side's process runs through stepbench (RunSide with a sized factory): its program is
// made for the size from the input file, after a rehearsal at the smallest size has done
// what happens once in a process's life.

#include "bench/StepBench.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct TScreenSize {
    int Width = 0, Height = 0; // 0: the platform's own screen
};

struct TCurve {
    std::string Title; // what one step does
    std::string Unit;  // what the size counts
    std::vector<int64_t> Sizes;
    std::string Program; // the layer's side
    std::string Bare;    // the bare Qt side doing the same work, or empty
    // Writes the input of a side at a size to the file, before its processes start.
    std::function<void(const std::string& side, int64_t size, const std::string& path)> MakeInput;
    std::string InputExtension; // of the input files (".jpg")
    // The data's own size in bytes at a size, for the memory goal; without it the data is
    // what the bare Qt side holds for the same work, its peak above its own base.
    std::function<double(int64_t size)> DataBytes;
    // The screen of the processes at a size; without it the platform's own.
    std::function<TScreenSize(int64_t size)> Screen;
};

// The whole file, for a side that reads its input before its steps.
std::string ReadFile(const std::string& path);

// The main of a scaling benchmark: in a side's process, runs the side that makeProgram makes;
// otherwise runs every curve, as the command line asks (--smoke: the smallest size of each,
// once, natively; --no-callgrind; --repetitions=N; --keep-inputs: the inputs stay, and each
// side's command line is printed, to run it by hand), prints the figures as it goes, and fails
// when a side failed.
int RunScalingBenchmark(int argc, char** argv, const std::vector<TCurve>& curves,
                        const TSizedProgramFactory& makeProgram);

} // namespace bench
