/*
 * Builds the text that a probe run should print and compares a finished run with it, character for
 * character.
 */
#include "BindingReport.h"

#include "driverlink/HwLink.h"

#include <gtest/gtest.h>

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

} // namespace

// Filled during static initialization, so no static initializer in another file may read it.
const std::vector<std::string> AllExports(hwlink::ExportNames.begin(), hwlink::ExportNames.end());

std::string Report(bool available, const std::vector<std::string>& missing, const std::string& cards) {
    std::string report;
    // Wording and punctuation must stay the same as in the probe's printf.
    for (int call = 1; call <= 2; ++call)
        report += "call " + std::to_string(call) + ": available " + (available ? "1" : "0") + "; missing " +
                  (missing.empty() ? "none" : Joined(missing)) + "; cards " + cards + "\n";
    return report;
}

void ExpectReport(const ChildProcess& probe, const std::string& expected) {
    EXPECT_FALSE(probe.TimedOut);
    EXPECT_EQ(probe.ExitCode, 0);
    EXPECT_EQ(probe.Output, expected);
    // Compared whole, so a run with the loader's trace switched on would fail here.
    EXPECT_EQ(probe.Errors, "probe: call 1\nprobe: call 2\n");
}
