#include "HwLinkUnderTest.h"

#include "driverlink/HwLink.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The four operations that the programs call, exactly as the programs call them.
static_assert(std::is_same_v<TGetNumCards, int32_t (*)()>);
static_assert(std::is_same_v<TQueryCardInfo, int32_t (*)(int32_t, uint32_t*, int32_t, int32_t, int32_t)>);
static_assert(std::is_same_v<TRelOutPort, int32_t (*)(int32_t, int32_t, int32_t)>);
static_assert(std::is_same_v<TRelOutPortB, int32_t (*)(int32_t, int32_t, int32_t)>);

TEST(HwLinkExports, EveryNameIsFoundInTheLoadedLibrary) {
    for (const char* name : hwlink::ExportNames) {
        EXPECT_NE(::dlsym(HwLinkUnderTest::Get().Handle(), name), nullptr) << name;
    }
}

std::vector<std::string> DynamicSymbols(const std::string& library) {
    const std::string command = std::string(NM_PROGRAM) + " -D --defined-only --format=posix " + library;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(::popen(command.c_str(), "r"), ::pclose);
    if (!output) {
        throw std::runtime_error("cannot run " + command);
    }
    std::vector<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, output.get()) != nullptr) {
        const std::string text = line;
        names.push_back(text.substr(0, text.find(' ')));
    }
    return names;
}

// Nothing of the library's inner workings, not even an instance of a standard template, may be
// exported: a program could bind to it and then fail against the real driver.
TEST(HwLinkExports, LibraryExportsNothingElse) {
    std::vector<std::string> expected(hwlink::ExportNames.begin(), hwlink::ExportNames.end());
    std::vector<std::string> exported = DynamicSymbols(HWLINK_LIBRARY);
    std::sort(expected.begin(), expected.end());
    std::sort(exported.begin(), exported.end());
    EXPECT_EQ(exported, expected);
}

} // namespace
