#pragma once
// The processes that a benchmark starts: each side of a comparison runs in one of its own,
// natively for its wall time and peak memory, and under callgrind for its instructions.

#include <string>
#include <vector>

namespace bench {

// A file for a child's output, removed when done with.
class TTempFile {
public:
    TTempFile();
    ~TTempFile();
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    const std::string& Path() const { return FPath; }
    std::string Contents() const;

private:
    std::string FPath;
};

struct TExit {
    bool Started = false;
    int Status = 0;
    std::string Output;
};

// Runs the command (looked up on PATH) with its standard output and error in files; the
// output is returned, the errors are printed when the command fails.
TExit Run(const std::vector<std::string>& command);

// Instructions per step of the command run under callgrind, counted only inside the measured
// steps (RunMeasuredStep, not the set-up before each); 0 when valgrind is not there. Throws
// when the command fails.
double CountInstructions(std::vector<std::string> command, int steps);

// The full path of this program, which it starts again for each side.
std::string ThisProgram();

double Median(std::vector<double> v);

} // namespace bench
