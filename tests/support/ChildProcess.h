#pragma once

#include <chrono>
#include <string>
#include <vector>

// A program run to its end with its output and errors captured.
struct ChildProcess {
    // -1 when a signal ended the program; on Windows the exit code as Windows gives it, a status
    // such as 0xC0000135 (a library is missing) when the program could not start.
    int ExitCode = -1;
    std::string Output;
    std::string Errors;
    bool TimedOut = false; // it did not end within TimeLimit and was killed

    static constexpr std::chrono::seconds TimeLimit{20};

    // Runs program with the test's environment, less the stand-in's variables, plus variables
    // ("NAME=value", each in place of an inherited one of that name), so that each case sets
    // exactly what it means to; in folder, or in the test's own when that is empty.
    static ChildProcess Run(const std::string& program, const std::vector<std::string>& variables,
                            const std::string& folder = {});
};
