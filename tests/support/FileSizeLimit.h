#pragma once
// A disk that fills up, for a test: while the limit lives, no file of the process grows beyond
// its size. The kernel refuses the write that would pass it (EFBIG), as a full disk refuses one
// (ENOSPC), and the process goes on instead of being stopped by SIGXFSZ.

#include <csignal>
#include <sys/resource.h>

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FSaved{};
    struct sigaction FSavedAction {};
};
