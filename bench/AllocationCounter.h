#pragma once
// Counts the bytes that the process asks the C library's allocator for, Qt's and ours alike:
// a benchmark linked with this file takes over the allocating functions of the C library and
// passes each call on to it.

#include <cstdint>

namespace bench {

// Bytes allocated since the process started (frees are not subtracted).
uint64_t AllocatedBytes();

} // namespace bench
