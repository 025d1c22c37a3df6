#include "HwLinkUnderTest.h"

#include "driverlink/HwLink.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The four operations that the programs call, exactly as the programs call them.
static_assert(std::is_same_v<TGetNumCards, int32_t(HWLINK_CALL*)()>);
static_assert(
    std::is_same_v<TQueryCardInfo, int32_t(HWLINK_CALL*)(int32_t, uint32_t*, int32_t, int32_t, int32_t)>);
static_assert(std::is_same_v<TRelOutPort, int32_t(HWLINK_CALL*)(int32_t, int32_t, int32_t)>);
static_assert(std::is_same_v<TRelOutPortB, int32_t(HWLINK_CALL*)(int32_t, int32_t, int32_t)>);

TEST(HwLinkExports, EveryNameIsFoundInTheLoadedLibrary) {
    for (const char* name : hwlink::ExportNames) {
        EXPECT_NE(HwLinkUnderTest::Get().Address(name), nullptr) << name;
    }
}

// Nothing of the library's inner workings, not even an instance of a standard template, may be
// exported, and every name is exported as it is spelled, without decoration: a program could bind
// to anything else and then fail against the real driver.
TEST(HwLinkExports, LibraryExportsNothingElse) {
    std::vector<std::string> expected(hwlink::ExportNames.begin(), hwlink::ExportNames.end());
    std::vector<std::string> exported = HwLinkUnderTest::Get().ExportedNames();
    std::sort(expected.begin(), expected.end());
    std::sort(exported.begin(), exported.end());
    EXPECT_EQ(exported, expected);
}

} // namespace
