/*
 * Starts a program with posix_spawn and collects what it writes to its two output streams through
 * pipes. Run builds the pipes and the environment, starts the child, and lets Drain read until
 * both pipes end or the time limit passes. After a timeout it kills the child and drains again for
 * the rest. Only then does it wait for the child, so that a child with much to say is never stuck
 * on a full pipe.
 */
#include "ChildProcess.h"

#include "ChildEnvironment.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::size_t EnvironmentSize() {
    std::size_t size = 0;
    while (environ[size] != nullptr)
        ++size;
    return size;
}

// Reads both pipes to their ends together, so that neither child stream can fill up and stall it.
// Returns false, with the pipes still open, when they have not ended by the deadline.
bool Drain(std::array<pollfd, 2>& polls, std::array<std::string*, 2> into,
           std::chrono::steady_clock::time_point deadline) {
    // A descriptor of -1 marks a pipe that has ended; poll skips negative descriptors.
    while (polls[0].fd >= 0 || polls[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is limited to what poll accepts: a passed deadline becomes 0, which
        // returns at once, and a negative number, which would mean no limit, cannot occur.
        const int ready =
            ::poll(polls.data(), polls.size(),
                   static_cast<int>(std::clamp<int64_t>(left.count(), 0, std::numeric_limits<int>::max())));
        if (ready == 0) {
            return false;
        }
        if (ready < 0) {
            // A signal interrupted the wait; the time left is worked out anew.
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("cannot wait for the output of a child process");
        }
        for (std::size_t i = 0; i < polls.size(); ++i) {
            if (polls[i].fd < 0 || polls[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            // One read per round, which does not block because poll has reported the pipe. What
            // remains is reported again in the next round.
            const ssize_t count = ::read(polls[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                ::close(polls[i].fd);
                polls[i].fd = -1;
            }
        }
    }
    return true;
}

} // namespace

ChildProcess ChildProcess::Run(const std::string& program, const std::vector<std::string>& variables,
                               const std::string& folder) {
    std::array<int, 2> output{};
    std::array<int, 2> errors{};
    // O_CLOEXEC keeps the pipe ends out of the child, apart from the copies that dup2 makes as its
    // output streams.
    if (::pipe2(output.data(), O_CLOEXEC) != 0 || ::pipe2(errors.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes for " + program);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }

    std::vector<std::string> environment =
        ChildEnvironment(std::vector<std::string>(environ, environ + EnvironmentSize()), variables);
    // The pointers refer to the strings in environment, which must stay unchanged until the child
    // has been started.
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string path = program;
    std::array<char*, 2> argv{path.data(), nullptr};

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent must also close its writing ends, or the pipes would not end when the child does.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    ::close(errors[1]);
    ChildProcess child;
    if (spawned != 0) {
        ::close(output[0]);
        ::close(errors[0]);
        throw std::runtime_error("cannot start " + program);
    }
    std::array<pollfd, 2> polls{pollfd{output[0], POLLIN, 0}, pollfd{errors[0], POLLIN, 0}};
    const std::array<std::string*, 2> into{&child.Output, &child.Errors};
    if (!Drain(polls, into, std::chrono::steady_clock::now() + TimeLimit)) {
        // A program that hangs must fail its test, not hold up the whole run.
        child.TimedOut = true;
        ::kill(pid, SIGKILL);
        // Goes on with the same polls and strings, so the output from before the kill is kept.
        Drain(polls, into, std::chrono::steady_clock::time_point::max());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit; a killed child gets -1.
    child.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return child;
}
