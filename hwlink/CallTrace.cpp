#include "hwlink/CallTrace.h"

#include "hwlink/Quoted.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hwlink {

namespace {

// Opens path for appending, creating it when missing, or returns -1 with the reason in problem.
// Opening never blocks, so that a FIFO without a reader cannot hold the program up while it
// loads the library, and only a regular file is taken: writing to a FIFO or a device could
// block a call, or end the program when the reader goes.
int OpenRegularFile(const std::string& path, std::string& problem) {
    const char* const notRegular = "not a regular file";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (file < 0) {
        // A FIFO without a reader refuses a non-blocking open with ENXIO.
        problem = errno == ENXIO ? notRegular : std::strerror(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        problem = notRegular;
        return -1;
    }
    return file;
}

} // namespace

TCallTrace::TCallTrace(const std::string& path) {
    if (path.empty())
        return;
    std::string problem;
    FFile = OpenRegularFile(path, problem);
    if (FFile < 0) {
        const std::string message = "hwlink: HWLINK_SIM_TRACE: cannot trace to " + Quoted(path) + " (" +
                                    problem + "); calls are not traced\n";
        std::fputs(message.c_str(), stderr);
    }
}

TCallTrace::~TCallTrace() {
    if (FFile >= 0)
        ::close(FFile);
}

void TCallTrace::Write(std::string_view name, std::initializer_list<int64_t> arguments) const {
    if (FFile < 0)
        return;
    std::string line(name);
    for (const int64_t argument : arguments) {
        line += ' ';
        line += std::to_string(argument);
    }
    line += '\n';
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(FFile, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace hwlink
