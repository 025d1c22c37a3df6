#pragma once

#include "hwlink/TraceFile.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hwlink {

// Appends one line per call to a trace file: the export's name and then its value arguments in decimal,
// separated by single spaces. Each line goes to the file in a single write as soon as it is made, so that
// another process can follow the file while calls are made.
class TCallTrace {
public:
    // Opens path (UTF-8) for appending, creating it when missing, without ever blocking. An empty path
    // traces nothing; a path that cannot be opened, or is not a regular file (a FIFO, a pipe, a device),
    // is reported in one line on standard error and traces nothing either.
    explicit TCallTrace(const std::string& path);
    ~TCallTrace();
    TCallTrace(const TCallTrace&) = delete;
    TCallTrace& operator=(const TCallTrace&) = delete;

    // A failed write is dropped: the trace is a testing aid and must never disturb the caller.
    void Write(std::string_view name, std::initializer_list<int64_t> arguments) const;

private:
    TTraceFile FFile = NoTraceFile;
};

} // namespace hwlink
