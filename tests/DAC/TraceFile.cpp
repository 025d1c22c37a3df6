/*
 * Keeps a byte offset into a text file, so that Take returns just the lines appended since the
 * last mark.
 */
#include "TraceFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

void TTraceFile::Mark() {
    std::error_code missing;
    const auto size = std::filesystem::file_size(FPath, missing);
    // A file that cannot be sized counts as empty.
    FMark = missing ? 0 : static_cast<std::size_t>(size);
}

std::vector<std::string> TTraceFile::Take() {
    std::ifstream file(FPath, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(FMark));
    std::vector<std::string> calls;
    for (std::string line; std::getline(file, line);)
        calls.push_back(line);
    Mark();
    return calls;
}
