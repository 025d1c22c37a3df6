/*
 * Keeps one loaded library and one trace file for the whole test process. The constructor clears
 * the trace, sets the variables and only then loads the library, which reads them as it loads. A
 * TraceSize taken before a call and given to TraceFrom afterwards yields just what was traced in
 * between.
 */
#include "HwLinkUnderTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

HwLinkUnderTest& HwLinkUnderTest::Get() {
    static HwLinkUnderTest library;
    return library;
}

HwLinkUnderTest::HwLinkUnderTest()
    : FTracePath(testing::TempDir() + "hwlink-trace-" + std::to_string(::getpid()) + ".txt") {
    std::filesystem::remove(FTracePath);
    SetVariable("HWLINK_SIM_CARDS", "7E21,1234");
    SetVariable("HWLINK_SIM_TRACE", FTracePath);
    FHandle = Load();
}

// The library stays loaded, as a bound driver does; only the trace file is cleared away.
HwLinkUnderTest::~HwLinkUnderTest() {
    std::error_code ignored;
    std::filesystem::remove(FTracePath, ignored);
}

std::size_t HwLinkUnderTest::TraceSize() const {
    return static_cast<std::size_t>(std::filesystem::file_size(FTracePath));
}

std::string HwLinkUnderTest::TraceFrom(std::size_t position) const {
    // Binary mode keeps stream positions equal to the byte counts of TraceSize.
    std::ifstream file(FTracePath, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(position));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
