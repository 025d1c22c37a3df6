// The process that runs the comparisons: it starts each side, natively and under callgrind,
// and prints the figures.

#include "bench/StepBench.h"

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

namespace {

// A file for a child's output, removed when done with.
class TTempFile {
public:
    TTempFile() {
        char name[] = "/tmp/stepbench-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            throw std::runtime_error("cannot make a temporary file");
        close(fd);
        FPath = name;
    }
    ~TTempFile() { std::remove(FPath.c_str()); }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    const std::string& Path() const { return FPath; }
    std::string Contents() const {
        std::ifstream in(FPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string FPath;
};

struct TExit {
    bool Started = false;
    int Status = 0;
    std::string Output;
};

// Runs the command (looked up on PATH) with its standard output and error in files; the
// output is returned, the errors are printed when the command fails.
TExit Run(const std::vector<std::string>& command) {
    TTempFile out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.Path().c_str(), O_WRONLY | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.Path().c_str(), O_WRONLY | O_TRUNC, 0600);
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
    TExit exit{true, WIFEXITED(status) ? WEXITSTATUS(status) : 128, out.Contents()};
    if (exit.Status != 0)
        std::fprintf(stderr, "%s failed (%d):\n%s\n", command[0].c_str(), exit.Status,
                     err.Contents().c_str());
    return exit;
}

std::vector<std::string> SideCommand(const std::string& self, const std::string& side, const TComparison& c,
                                     int steps, int repetitions) {
    std::vector<std::string> command{self, "--side=" + side, "--steps=" + std::to_string(steps),
                                     "--repetitions=" + std::to_string(repetitions)};
    if (c.ScreenWidth > 0)
        command.push_back("--screen=" + std::to_string(c.ScreenWidth) + "x" + std::to_string(c.ScreenHeight));
    if (c.PixelRatio != 1)
        command.push_back("--ratio=" + std::to_string(c.PixelRatio));
    return command;
}

struct TSamples {
    std::vector<double> Nanoseconds, Bytes;
};

void RunNatively(const std::string& side, const std::vector<std::string>& command, TSamples& samples) {
    const TExit exit = Run(command);
    if (!exit.Started || exit.Status != 0)
        throw std::runtime_error("the side " + side + " failed");
    std::istringstream lines(exit.Output);
    std::string word;
    double ns = 0, bytes = 0;
    while (lines >> word >> ns >> bytes)
        if (word == "repetition") {
            samples.Nanoseconds.push_back(ns);
            samples.Bytes.push_back(bytes);
        }
}

// Instructions per step under callgrind, counted only inside the measured steps (not in the
// set-up before each); 0 when valgrind is not there.
double CountInstructions(const std::string& side, std::vector<std::string> command, int steps) {
    TTempFile profile;
    command.insert(command.begin(),
                   {"valgrind", "--tool=callgrind", "--collect-atstart=no",
                    "--toggle-collect=*RunMeasuredStep*", "--callgrind-out-file=" + profile.Path()});
    const TExit exit = Run(command);
    if (!exit.Started)
        return 0;
    if (exit.Status != 0)
        throw std::runtime_error("the side " + side + " failed under callgrind");
    std::istringstream lines(profile.Contents());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("totals:", 0) == 0)
            return std::strtod(line.c_str() + 7, nullptr) / steps;
    throw std::runtime_error("callgrind wrote no totals");
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void PrintRow(const char* what, double program, double bare, const char* unit, double goal) {
    std::printf("  %-26s %14.1f %14.1f %s  ratio %5.2f", what, program, bare, unit,
                bare > 0 ? program / bare : 0.0);
    if (goal > 0)
        std::printf("  (goal <= %.2f: %s)", goal, bare > 0 && program / bare <= goal ? "met" : "MISSED");
    std::printf("\n");
}

void Print(const TResult& r) {
    const TComparison& c = r.Comparison;
    std::printf("\n%s", c.Title.c_str());
    if (c.ScreenWidth > 0)
        std::printf(", screen %d x %d", c.ScreenWidth, c.ScreenHeight);
    if (c.PixelRatio != 1)
        std::printf(" at ratio %g", c.PixelRatio);
    std::printf(": %s against %s\n", c.Program.c_str(), c.Bare.c_str());
    if (r.Program.Instructions > 0 && r.Bare.Instructions > 0)
        PrintRow("instructions per step", r.Program.Instructions, r.Bare.Instructions, "  ",
                 c.InstructionGoal);
    else
        std::printf("  instructions per step: not counted (valgrind is not installed)\n");
    PrintRow("wall time per step", r.Program.Nanoseconds / 1000, r.Bare.Nanoseconds / 1000, "us", 0);
    PrintRow("bytes allocated per step", r.Program.Bytes, r.Bare.Bytes, "  ", c.BytesGoal);
    std::fflush(stdout);
}

// The full path of this program, which valgrind is given to run too.
std::string ThisProgram() {
    char path[4096] = {};
    if (readlink("/proc/self/exe", path, sizeof path - 1) <= 0)
        throw std::runtime_error("cannot find this program's file");
    return path;
}

// Both sides of the comparison, each natively in two rounds, then each under callgrind.
TResult Compare(const std::string& self, const TComparison& c, const TRunSettings& settings) {
    TSamples program, bare;
    // Two rounds, each side in turn, so that a machine that slows down weighs on both.
    const int perRound = (settings.Repetitions + 1) / 2;
    for (int round = 0; round < 2; ++round) {
        RunNatively(c.Bare, SideCommand(self, c.Bare, c, settings.Steps, perRound), bare);
        RunNatively(c.Program, SideCommand(self, c.Program, c, settings.Steps, perRound), program);
    }
    auto counted = [&](const std::string& side) {
        return CountInstructions(side, SideCommand(self, side, c, settings.CountedSteps, 1),
                                 settings.CountedSteps);
    };
    TResult r{c, {}, {}};
    r.Program = {counted(c.Program), Median(program.Nanoseconds), Median(program.Bytes)};
    r.Bare = {counted(c.Bare), Median(bare.Nanoseconds), Median(bare.Bytes)};
    return r;
}

} // namespace

std::vector<TResult> RunComparisons(const std::vector<TComparison>& comparisons,
                                    const TRunSettings& settings) {
    const std::string self = ThisProgram();
    // The driver library writes a trace line per call when asked to; that is not the step.
    unsetenv("HWLINK_SIM_TRACE");
    // A comparison that fails is reported, and the others still run.
    std::vector<TResult> results;
    for (const TComparison& c : comparisons) {
        try {
            results.push_back(Compare(self, c, settings));
            Print(results.back());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "\n%s: %s\n", c.Title.c_str(), e.what());
        }
    }
    return results;
}

} // namespace bench
