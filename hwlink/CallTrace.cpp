/*
 * Turns each call into one line of text and appends it to the trace file; a handle equal to
 * NoTraceFile means tracing is off, and both Write and the destructor test for it.
 */
#include "hwlink/CallTrace.h"

#include "hwlink/Quoted.h"

#include <cstdio>

namespace hwlink {

TCallTrace::TCallTrace(const std::string& path) {
    if (path.empty())
        return;
    std::string problem;
    FFile = OpenTraceFile(path, problem);
    if (FFile == NoTraceFile) {
        const std::string message = "hwlink: HWLINK_SIM_TRACE: cannot trace to " + Quoted(path) + " (" +
                                    problem + "); calls are not traced\n";
        std::fputs(message.c_str(), stderr);
    }
}

TCallTrace::~TCallTrace() {
    if (FFile != NoTraceFile)
        CloseTraceFile(FFile);
}

void TCallTrace::Write(std::string_view name, std::initializer_list<int64_t> arguments) const {
    if (FFile == NoTraceFile)
        return;
    // Name OutPortB with the arguments 49152 and 255 becomes "OutPortB 49152 255", built whole
    // before it is handed on.
    std::string line(name);
    for (const int64_t argument : arguments) {
        line += ' ';
        line += std::to_string(argument);
    }
    line += '\n';
    AppendToTraceFile(FFile, line);
}

} // namespace hwlink
