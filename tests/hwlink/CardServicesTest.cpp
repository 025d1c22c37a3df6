/*
 * Exercises the simulated cards through the library's exported functions, looked up by name with
 * Export, and checks both the status codes and the values handed back. Port tests first ask for a
 * card's base address and then compare access by absolute port with access by card and offset.
 * Tables of named calls cover the failures, and the interrupt waits run on a thread of their own
 * so that a hang becomes a failed test. The simulated cards keep state between calls, so the order
 * of calls within a test matters.
 */
#include "HwLinkUnderTest.h"

#include "driverlink/HwLink.h"

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <type_traits>

namespace {

// EXPECT is used because gtest's ASSERT macros only work in functions that return void. After a
// failed query the test goes on with whatever base holds, 0 if nothing was written.
uint32_t BarBase(int32_t card) {
    uint32_t base = 0;
    EXPECT_EQ(Export<TQueryBARBase>("QueryBARBase")(card, 0, &base), hwlink::Success);
    return base;
}

// Each register is written by one way of addressing and read back by the other, so both must reach
// the same place. Adding the card number to the value tells the cards apart: card 0 gets 0x1000
// and card 1 gets 0x1001, so a write that lands on the wrong card shows up.
TEST(HwLinkServices, PortsReachTheRegistersOfTheCardAtItsReportedBase) {
    for (int32_t card = 0; card < HwLinkUnderTest::CardCount; ++card) {
        SCOPED_TRACE(card);
        const auto base = static_cast<int32_t>(BarBase(card));
        ASSERT_EQ(Export<TOutPort>("OutPort")(base + 0x50, 0x1000 + card), hwlink::Success);
        uint16_t word = 0;
        ASSERT_EQ(Export<TRelInPort>("RelInPort")(card, 0x50, &word), hwlink::Success);
        EXPECT_EQ(word, 0x1000 + card);

        // Offset 0xFC is the last that holds a whole dword in a 256-byte window, since 0xFC + 4 =
        // 256.
        ASSERT_EQ(Export<TRelOutPortDWord>("RelOutPortDWord")(card, 0xFC, 0xCAFE0000u + card),
                  hwlink::Success);
        uint32_t dword = 0;
        ASSERT_EQ(Export<TInPortDWord>("InPortDWord")(base + 0xFC, &dword), hwlink::Success);
        EXPECT_EQ(dword, 0xCAFE0000u + card);
    }
}

// The cases count on card 0 having the lowest window and the last card the highest. A dword at
// offset 254 would cover bytes 254 to 257, two of them past the end, and must fail as a whole. The
// read without a variable uses a valid port, so only the null pointer can be the cause of its
// error.
TEST(HwLinkServices, PortsThatNoCardDecodesFail) {
    const auto first = static_cast<int32_t>(BarBase(0));
    const auto last = static_cast<int32_t>(BarBase(HwLinkUnderTest::CardCount - 1));
    uint8_t byte = 0xEE;
    const struct {
        const char* Name;
        std::function<int32_t()> Call;
        int32_t Expected;
    } cases[] = {
        {"below the first card", [&] { return Export<TOutPortB>("OutPortB")(first - 1, 1); },
         hwlink::BadAddress},
        {"past the last card", [&] { return Export<TInPortB>("InPortB")(last + 256, &byte); },
         hwlink::BadAddress},
        {"dword across the end of the last window",
         [&] { return Export<TOutPortDWord>("OutPortDWord")(last + 254, 0xFFFFFFFF); }, hwlink::BadAddress},
        {"negative port", [&] { return Export<TOutPortL>("OutPortL")(-1, 1); }, hwlink::BadAddress},
        {"read without a variable", [&] { return Export<TInPortL>("InPortL")(first, nullptr); },
         hwlink::BadArgument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Call(), c.Expected);
    }
    // The failed read past the last card must leave the caller's variable as it was.
    EXPECT_EQ(byte, 0xEE);
}

TEST(HwLinkServices, CardInfoGivesEachCardsDeviceIdentifier) {
    // The rest needs this count: it queries cards 0 and 1 and takes CardCount itself as the first
    // index with no card.
    ASSERT_EQ(Export<TGetNumCards>("GetNumCards")(), HwLinkUnderTest::CardCount);
    const auto queryCardInfo = Export<TQueryCardInfo>("QueryCardInfo");
    uint32_t deviceId = 0;
    ASSERT_EQ(queryCardInfo(0, &deviceId, 0, 0, 0), hwlink::Success);
    EXPECT_EQ(deviceId, hwlink::MX4820DeviceId);
    ASSERT_EQ(queryCardInfo(1, &deviceId, 0, 0, 0), hwlink::Success);
    EXPECT_EQ(deviceId, HwLinkUnderTest::SecondDeviceId);

    EXPECT_EQ(queryCardInfo(HwLinkUnderTest::CardCount, &deviceId, 0, 0, 0), hwlink::NoSuchCard);
    // The identifier from the previous successful query is still there, so a failed query does not
    // write to its output.
    EXPECT_EQ(deviceId, HwLinkUnderTest::SecondDeviceId);
    EXPECT_EQ(queryCardInfo(0, nullptr, 0, 0, 0), hwlink::BadArgument);
}

TEST(HwLinkServices, WatchdogReportsWhetherItRuns) {
    const auto status = [](int32_t card) {
        // Starting from all ones means that a call which succeeds without writing cannot pass for
        // a stopped watchdog.
        uint32_t bits = 0xFFFFFFFF;
        EXPECT_EQ(Export<TWDGReadStatus>("WDGReadStatus")(card, &bits), hwlink::Success);
        return bits;
    };
    ASSERT_EQ(Export<TWDGStart>("WDGStart")(0), hwlink::Success);
    EXPECT_EQ(status(0), hwlink::WatchdogRunning);
    // Starting card 0 must not show on card 1: the running state belongs to the card.
    EXPECT_EQ(status(1), 0u);
    ASSERT_EQ(Export<TWDGStop>("WDGStop")(0), hwlink::Success);
    EXPECT_EQ(status(0), 0u);
    // The watchdog is started again so that WDGInit has something to clear; after WDGStop alone
    // the status would be 0 anyway.
    ASSERT_EQ(Export<TWDGStart>("WDGStart")(0), hwlink::Success);
    ASSERT_EQ(Export<TWDGInit>("WDGInit")(0), hwlink::Success);
    EXPECT_EQ(status(0), 0u);

    int32_t temperature = 0;
    ASSERT_EQ(Export<TWDGReadTemp>("WDGReadTemp")(1, &temperature), hwlink::Success);
    EXPECT_EQ(temperature, 350);
}

TEST(HwLinkServices, OperationsWithoutSimulatedEffectReportAsDocumented) {
    const int32_t missing = HwLinkUnderTest::CardCount;
    uint32_t value = 0;
    // Each failing row has a single cause: bad arguments go to an existing card, and the missing
    // card gets otherwise ordinary arguments. The table therefore does not settle which error wins
    // when both apply.
    const struct {
        const char* Name;
        std::function<int32_t()> Call;
        int32_t Expected;
    } cases[] = {
        {"interrupt wait on a missing card", [&] { return Export<TWaitForIRQ>("WaitForIRQ")(missing, 0); },
         hwlink::NoSuchCard},
        {"abort with no wait in progress", [] { return Export<TAbortRequest>("AbortRequest")(0); },
         hwlink::Success},
        {"watchdog interrupt acknowledged", [] { return Export<TWDGHandleIRQ>("WDGHandleIRQ")(1); },
         hwlink::Success},
        {"close", [] { return Export<TCloseCard>("CloseCard")(1); }, hwlink::Success},
        {"close a missing card", [&] { return Export<TCloseCard>("CloseCard")(missing); },
         hwlink::NoSuchCard},
        {"pet", [] { return Export<TWDGPet>("WDGPet")(0); }, hwlink::Success},
        {"watchdog timeout", [] { return Export<TWDGSetTimeout>("WDGSetTimeout")(0, 5000); },
         hwlink::Success},
        {"watchdog timeout of zero", [] { return Export<TWDGSetTimeout>("WDGSetTimeout")(0, 0); },
         hwlink::BadArgument},
        {"negative reset duration", [] { return Export<TWDGSetResetDuration>("WDGSetResetDuration")(0, -1); },
         hwlink::BadArgument},
        {"reset duration on a missing card",
         [&] { return Export<TWDGSetResetDuration>("WDGSetResetDuration")(missing, 100); },
         hwlink::NoSuchCard},
        {"emergency reboot", [] { return Export<TEmergencyReboot>("EmergencyReboot")(0); },
         hwlink::NotSupported},
        {"BAR the card does not implement",
         [&] { return Export<TQueryBARBase>("QueryBARBase")(0, 1, &value); }, hwlink::BadArgument},
        {"BAR base without a variable", [] { return Export<TQueryBARBase>("QueryBARBase")(0, 0, nullptr); },
         hwlink::BadArgument},
        {"temperature without a variable", [] { return Export<TWDGReadTemp>("WDGReadTemp")(0, nullptr); },
         hwlink::BadArgument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Call(), c.Expected);
    }
}

// The next test calls both exports through TWaitForIRQ; if the two types differed, a call through
// the wrong function type would be undefined behaviour.
static_assert(std::is_same_v<TWaitForIRQ, TCOSWaitForIRQ>);

// A wait without limit must still come back: the simulated cards never raise an interrupt.
TEST(HwLinkServices, InterruptWaitsReturnTimeoutAtOnce) {
    for (const char* name : {"WaitForIRQ", "COSWaitForIRQ"}) {
        SCOPED_TRACE(name);
        const auto wait = Export<TWaitForIRQ>(name);
        // The promise is shared with the detached thread, which may outlive this test if the wait
        // never returns. A std::async future would not do here, as its destructor waits for the
        // call to finish.
        auto result = std::make_shared<std::promise<int32_t>>();
        std::future<int32_t> returned = result->get_future();
        std::thread([wait, result] { result->set_value(wait(0, -1)); }).detach();
        // This must come before get(), which would block without limit. ASSERT leaves the test
        // after ten seconds with no result, and the second name is then not tried.
        ASSERT_EQ(returned.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(returned.get(), hwlink::Timeout);
    }
}

} // namespace
