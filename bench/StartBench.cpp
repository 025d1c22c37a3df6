// Whole-process start: from spawning the program to its first paint with the photograph
// drawn, and its peak memory, for Settings and for a bare Qt window with a menu bar started
// the same way, in the same run; and from spawning to the first paint of the help window that
// Settings opens by itself, against the bare window opening a QTextEdit with the same text 100 ms
// after its first paint. All run on Qt's off-screen platform, on its own screen at ratio 1 and on
// a screen of the same logical size at ratio 2 (200 %), where both draw the photograph rendered
// at twice the resolution.

#include "ui/testing/OffscreenScreen.h"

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
#include <utility>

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

// By probe and ratio.
using TKey = std::pair<std::string, double>;
std::map<TKey, StartFigures> Totals;
std::map<TKey, int> Runs;

void Start(benchmark::State& state, const std::string& probe, double ratio) {
    const std::string path = std::string(MX_BIN_DIR) + "/" + probe;
    // The probes inherit the screen: the off-screen platform's own size, 800 x 800, at the ratio.
    ui::testing::UseScaledOffscreenScreen(800, 800, ratio);
    const TKey key{probe, ratio};
    for (auto _ : state) {
        const StartFigures f = RunProbe(path);
        state.SetIterationTime(f.Seconds);
        state.counters["peak_KiB"] = static_cast<double>(f.PeakKiB);
        Totals[key].Seconds += f.Seconds;
        Totals[key].PeakKiB = std::max(Totals[key].PeakKiB, f.PeakKiB);
        ++Runs[key];
    }
}

// The mean start of the probe against the bare one, and their peak memory.
void PrintRatio(const char* what, const std::string& probe, const std::string& bareProbe, double ratio) {
    const TKey ours{probe, ratio}, theirs{bareProbe, ratio};
    if (Runs[ours] == 0 || Runs[theirs] == 0)
        return;
    const StartFigures& mine = Totals[ours];
    const StartFigures& bare = Totals[theirs];
    const double oursMean = mine.Seconds / Runs[ours];
    const double bareMean = bare.Seconds / Runs[theirs];
    std::printf("\n%s, screen at ratio %g: Settings %.1f ms, bare Qt %.1f ms, ratio %.2f (goal <= 1.25)\n",
                what, ratio, oursMean * 1e3, bareMean * 1e3, oursMean / bareMean);
    std::printf("peak memory: Settings %ld KiB, bare Qt %ld KiB, ratio %.2f (goal <= 1.20)\n", mine.PeakKiB,
                bare.PeakKiB, static_cast<double>(mine.PeakKiB) / static_cast<double>(bare.PeakKiB));
}

// Interleaved so that a machine that slows down mid-run weighs on both: each pair of probes twice
// at ratio 1, then twice at ratio 2.
void RegisterStarts() {
    const std::pair<const char*, const char*> pairs[] = {{"bare_window", "settings_start"},
                                                         {"bare_help", "settings_help"}};
    for (const auto& [bare, ours] : pairs)
        for (const double ratio : {1.0, 2.0})
            for (const char* round : {"", "_again"})
                for (const char* probe : {bare, ours}) {
                    const std::string name = std::string(probe) + (ratio == 1 ? "" : "_at_ratio_2") + round;
                    benchmark::RegisterBenchmark(name.c_str(), Start, std::string(probe) + "_probe", ratio)
                        ->UseManualTime()
                        ->Iterations(20);
                }
}

} // namespace

int main(int argc, char** argv) {
    RegisterStarts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const double ratio : {1.0, 2.0}) {
        PrintRatio("start to the main window's first paint", "settings_start_probe", "bare_window_probe",
                   ratio);
        PrintRatio("start to the help window's first paint", "settings_help_probe", "bare_help_probe", ratio);
    }
    return 0;
}
