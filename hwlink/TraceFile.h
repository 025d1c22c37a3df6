#pragma once
// The file that TCallTrace appends to, as the platform keeps it (TraceFile.cpp, TraceFileWin32.cpp).

#include <cstdint>
#include <string>
#include <string_view>

namespace hwlink {

// A file descriptor, or a Windows handle: both fit, and neither is ever -1 while open.
using TTraceFile = std::intptr_t;
inline constexpr TTraceFile NoTraceFile = -1;

// Opens path, given in UTF-8, for appending, creating it when missing, without ever blocking. Only a
// file on disk is taken: writing to a pipe or a device could block a call, or end the program when
// the reader goes. Returns NoTraceFile with the reason in problem when it cannot be used.
TTraceFile OpenTraceFile(const std::string& path, std::string& problem);

// Appends text in a single write, so that a reader never sees part of a line; a failed write is dropped.
void AppendToTraceFile(TTraceFile file, std::string_view text);

void CloseTraceFile(TTraceFile file);

// The reason that OpenTraceFile gives for a file that is not on disk.
inline constexpr const char* NotARegularFile = "not a regular file";

} // namespace hwlink
