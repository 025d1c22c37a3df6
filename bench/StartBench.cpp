// Whole-process start: from spawning the program to its first paint with the photograph
// drawn, and its peak memory, for Settings and for a bare Qt window with a menu bar started
// the same way, in the same run; and from spawning to the first paint of the help window that
// Settings opens by itself, against the bare window opening a QTextEdit with the same text 100 ms
// after its first paint. All run on Qt's off-screen platform.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct StartFigures {
    double Seconds = 0;
    long PeakKiB = 0;
};

// Runs the probe once: seconds until it reports its first paint, and its peak resident size.
StartFigures RunProbe(const std::string& path) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + path);
    char line[64] = {};
    const ssize_t got = read(out[0], line, sizeof line - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (got <= 0 || std::string(line).rfind("painted", 0) != 0)
        throw std::runtime_error(path + " did not report its first paint");
    return {std::chrono::duration<double>(painted - start).count(), usage.ru_maxrss};
}

std::map<std::string, StartFigures> Totals;
std::map<std::string, int> Runs;

void Start(benchmark::State& state, const std::string& probe) {
    const std::string path = std::string(MX_BIN_DIR) + "/" + probe;
    for (auto _ : state) {
        const StartFigures f = RunProbe(path);
        state.SetIterationTime(f.Seconds);
        state.counters["peak_KiB"] = static_cast<double>(f.PeakKiB);
        Totals[probe].Seconds += f.Seconds;
        Totals[probe].PeakKiB = std::max(Totals[probe].PeakKiB, f.PeakKiB);
        ++Runs[probe];
    }
}

// The mean start of the probe against the bare one, and their peak memory.
void PrintRatio(const char* what, const std::string& probe, const std::string& bareProbe) {
    if (Runs[probe] == 0 || Runs[bareProbe] == 0)
        return;
    const StartFigures& ours = Totals[probe];
    const StartFigures& bare = Totals[bareProbe];
    const double oursMean = ours.Seconds / Runs[probe];
    const double bareMean = bare.Seconds / Runs[bareProbe];
    std::printf("\n%s: Settings %.1f ms, bare Qt %.1f ms, ratio %.2f (goal <= 1.25)\n", what, oursMean * 1e3,
                bareMean * 1e3, oursMean / bareMean);
    std::printf("peak memory: Settings %ld KiB, bare Qt %ld KiB, ratio %.2f (goal <= 1.20)\n", ours.PeakKiB,
                bare.PeakKiB, static_cast<double>(ours.PeakKiB) / static_cast<double>(bare.PeakKiB));
}

} // namespace

// Interleaved so that a machine that slows down mid-run weighs on both.
BENCHMARK_CAPTURE(Start, bare_window, std::string("bare_window_probe"))->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(Start, settings, std::string("settings_start_probe"))->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(Start, bare_window_again, std::string("bare_window_probe"))
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(Start, settings_again, std::string("settings_start_probe"))
    ->UseManualTime()
    ->Iterations(20);

// From start to the first paint of the help window that opens by itself.
BENCHMARK_CAPTURE(Start, bare_help, std::string("bare_help_probe"))->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(Start, settings_help, std::string("settings_help_probe"))->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(Start, bare_help_again, std::string("bare_help_probe"))->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(Start, settings_help_again, std::string("settings_help_probe"))
    ->UseManualTime()
    ->Iterations(20);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatio("start to the main window's first paint", "settings_start_probe", "bare_window_probe");
    PrintRatio("start to the help window's first paint", "settings_help_probe", "bare_help_probe");
    return 0;
}
