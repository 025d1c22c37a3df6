#pragma once
// Paths that HWLINK_SIM_TRACE may name but that the stand-in cannot trace to, as the platform has them
// (UnusableTracesPosix.cpp, UnusableTracesWin32.cpp), each with the reason that the stand-in gives.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

struct TUnusableTrace {
    std::string Name;
    std::string Path;
    std::string Reason;
};

// What the cases need on disk is made with them and goes with them.
class TUnusableTraces {
public:
    TUnusableTraces();
    ~TUnusableTraces() {
        for (const std::string& file : FMadeFiles) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }
    TUnusableTraces(const TUnusableTraces&) = delete;
    TUnusableTraces& operator=(const TUnusableTraces&) = delete;

    const std::vector<TUnusableTrace>& Cases() const { return FCases; }

private:
    std::vector<TUnusableTrace> FCases;
    std::vector<std::string> FMadeFiles;
};
