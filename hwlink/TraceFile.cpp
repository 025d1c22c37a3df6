#include "hwlink/TraceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hwlink {

// The open never blocks, so that a FIFO without a reader cannot hold the program up while it loads
// the library; such a FIFO refuses a non-blocking open with ENXIO.
TTraceFile OpenTraceFile(const std::string& path, std::string& problem) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (file < 0) {
        problem = errno == ENXIO ? NotARegularFile : std::strerror(errno);
        return NoTraceFile;
    }
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        problem = NotARegularFile;
        return NoTraceFile;
    }
    return file;
}

void AppendToTraceFile(TTraceFile file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(static_cast<int>(file), text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void CloseTraceFile(TTraceFile file) {
    ::close(static_cast<int>(file));
}

} // namespace hwlink
