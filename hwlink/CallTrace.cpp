#include "CallTrace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace hwlink {

CallTrace::CallTrace(const std::string& path) {
    if (path.empty()) {
        return;
    }
    FFile = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (FFile < 0) {
        const std::string message = "hwlink: HWLINK_SIM_TRACE: cannot open \"" + path + "\" (" +
                                    std::strerror(errno) + "); calls are not traced\n";
        std::fputs(message.c_str(), stderr);
    }
}

CallTrace::~CallTrace() {
    if (FFile >= 0) {
        ::close(FFile);
    }
}

void CallTrace::Write(std::string_view name, std::initializer_list<int64_t> arguments) const {
    if (FFile < 0) {
        return;
    }
    std::string line(name);
    for (const int64_t argument : arguments) {
        line += ' ';
        line += std::to_string(argument);
    }
    line += '\n';
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(FFile, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace hwlink
