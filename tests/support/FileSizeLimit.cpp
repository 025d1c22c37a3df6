/*
 * Swaps in a file size limit and an ignored SIGXFSZ, keeping the old settings for the destructor
 * to restore.
 */
#include "FileSizeLimit.h"

#include <stdexcept>

TFileSizeLimit::TFileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (getrlimit(RLIMIT_FSIZE, &FSaved) != 0 || sigaction(SIGXFSZ, &ignore, &FSavedAction) != 0)
        throw std::runtime_error("cannot limit the size of files");
    // Only the soft limit changes: an unprivileged process could not raise a lowered hard limit
    // again.
    rlimit limit = FSaved;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

TFileSizeLimit::~TFileSizeLimit() {
    // Lifted first, so SIGXFSZ stays ignored while the limit holds.
    setrlimit(RLIMIT_FSIZE, &FSaved);
    sigaction(SIGXFSZ, &FSavedAction, nullptr);
}
