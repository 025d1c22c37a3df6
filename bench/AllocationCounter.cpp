#include "bench/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The C library's own entry points, which these definitions pass each call on to. An
// executable's definitions of the standard names take the place of the library's for every
// library the process loads.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

std::atomic<uint64_t> Allocated{0};

void* Counted(void* p, size_t size) {
    if (p)
        Allocated.fetch_add(size, std::memory_order_relaxed);
    return p;
}

} // namespace

extern "C" {

void* malloc(size_t size) {
    return Counted(__libc_malloc(size), size);
}

void* calloc(size_t count, size_t size) {
    return Counted(__libc_calloc(count, size), count * size);
}

void* realloc(void* p, size_t size) {
    return Counted(__libc_realloc(p, size), size);
}

void* memalign(size_t alignment, size_t size) {
    return Counted(__libc_memalign(alignment, size), size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* p = memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *result = p;
    return 0;
}

} // extern "C"

namespace bench {

uint64_t AllocatedBytes() {
    return Allocated.load(std::memory_order_relaxed);
}

} // namespace bench
