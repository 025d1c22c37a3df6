/*
 * Starts a child process, waits for it to end and hands back its exit status and output. Run sends
 * each output stream to a temporary file that lives as long as the call. CountInstructions puts a
 * callgrind command line in front of the given command, passes it to Run and reads the total from
 * the profile left behind.
 */
#include "bench/ChildProcess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

TTempFile::TTempFile() {
    char name[] = "/tmp/stepbench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    close(fd);
    FPath = name;
}

TTempFile::~TTempFile() {
    std::remove(FPath.c_str());
}

std::string TTempFile::Contents() const {
    std::ifstream in(FPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TExit Run(const std::vector<std::string>& command) {
    // Files rather than pipes: the child can write any amount while waitpid blocks, with nobody
    // reading. Opening them needs no O_CREAT, as mkstemp has already made them.
    TTempFile out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.Path().c_str(), O_WRONLY | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.Path().c_str(), O_WRONLY | O_TRUNC, 0600);
    // The pointers borrow from command, which must stay unchanged until the spawn returns.
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code, so it gets 128, which counts as a failure.
    TExit exit{true, WIFEXITED(status) ? WEXITSTATUS(status) : 128, out.Contents()};
    if (exit.Status != 0)
        std::fprintf(stderr, "%s failed (%d):\n%s\n", command[0].c_str(), exit.Status,
                     err.Contents().c_str());
    return exit;
}

double CountInstructions(std::vector<std::string> command, int steps) {
    TTempFile profile;
    command.insert(command.begin(),
                   {"valgrind", "--tool=callgrind", "--collect-atstart=no",
                    "--toggle-collect=*RunMeasuredStep*", "--callgrind-out-file=" + profile.Path()});
    const TExit exit = Run(command);
    if (!exit.Started)
        return 0;
    if (exit.Status != 0)
        throw std::runtime_error("it failed under callgrind");
    std::istringstream lines(profile.Contents());
    // steps must equal the RunMeasuredStep calls made: a total of 5000 over 500 steps gives 10.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("totals:", 0) == 0)
            return std::strtod(line.c_str() + 7, nullptr) / steps;
    throw std::runtime_error("callgrind wrote no totals");
}

std::string ThisProgram() {
    char path[4096] = {};
    // readlink adds no terminator; the zeroed array and the byte held back supply it.
    if (readlink("/proc/self/exe", path, sizeof path - 1) <= 0)
        throw std::runtime_error("cannot find this program's file");
    return path;
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // An even count gives the upper middle value: of 1, 2, 3, 4 it is 3.
    return v[v.size() / 2];
}

} // namespace bench
