// Which program needs the driver library when it is loaded: DAC links it and does not start
// without it; Settings binds it at run time, so it must start where there is none.

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The shared libraries that the program names as needed, as readelf lists them.
std::string NeededLibraries(const std::string& program) {
    const std::string command = std::string(READELF_PROGRAM) + " -d " + program;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(::popen(command.c_str(), "r"), ::pclose);
    if (!output)
        throw std::runtime_error("cannot run " + command);
    std::string needed;
    char line[1024];
    while (std::fgets(line, sizeof line, output.get()) != nullptr)
        if (std::string(line).find("(NEEDED)") != std::string::npos)
            needed += line;
    return needed;
}

TEST(LoadTimeLink, SettingsDoesNotNeedTheDriverLibrary) {
    const std::string needed = NeededLibraries(SETTINGS_PROGRAM);
    ASSERT_NE(needed.find("[libQt6Widgets"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("libhwlink"), std::string::npos) << needed;
}

TEST(LoadTimeLink, DacNeedsTheDriverLibrary) {
    EXPECT_NE(NeededLibraries(DAC_PROGRAM).find("[libhwlink.so]"), std::string::npos);
}

} // namespace
