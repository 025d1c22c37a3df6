#pragma once
// The calls that the stand-in driver library of this process has traced to its file
// (HWLINK_SIM_TRACE), one line per call, read from a mark on.

#include <cstddef>
#include <string>
#include <vector>

class TTraceFile {
public:
    explicit TTraceFile(std::string path) : FPath(std::move(path)) {}

    // Forgets the calls made so far.
    void Mark();
    // The calls made since the mark, in order; then marks.
    std::vector<std::string> Take();

private:
    std::string FPath;
    std::size_t FMark = 0;
};
