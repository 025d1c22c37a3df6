/*
 * Checks the register calls of the loaded library: widths, byte order, bounds, separation of cards
 * and atomicity. Each test fetches the functions by name through Export and mostly goes through
 * the small read and write helpers, which also check the returned status. The library is loaded
 * once, so registers keep their values from one test to the next. Tests that write therefore first
 * store the values they depend on, and the test of the input signal relies on nobody having
 * written those registers before.
 */
#include "HwLinkUnderTest.h"

#include "driverlink/HwLink.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// A failed call is recorded and the test goes on with the value, which is 0 unless the call
// changed it. ASSERT_EQ cannot be used here because it returns without a value.
uint8_t ReadByte(int32_t card, int32_t offset) {
    uint8_t value = 0;
    EXPECT_EQ(Export<TRelInPortB>("RelInPortB")(card, offset, &value), hwlink::Success);
    return value;
}

uint16_t ReadWord(int32_t card, int32_t offset) {
    uint16_t value = 0;
    EXPECT_EQ(Export<TRelInPort>("RelInPort")(card, offset, &value), hwlink::Success);
    return value;
}

uint32_t ReadDWord(int32_t card, int32_t offset) {
    uint32_t value = 0;
    EXPECT_EQ(Export<TRelInPortDWord>("RelInPortDWord")(card, offset, &value), hwlink::Success);
    return value;
}

// A failed ASSERT_EQ leaves only this helper; the calling test continues.
void WriteDWord(int32_t card, int32_t offset, uint32_t value) {
    ASSERT_EQ(Export<TRelOutPortDWord>("RelOutPortDWord")(card, offset, value), hwlink::Success);
}

// A program that reads the inputs of the simulated MX-4820 (card 0) gets the staircase; another
// device has no such signal. The process's other tests leave these registers alone.
TEST(HwLinkRegisters, AnMX4820StartsWithATestSignalOnEveryInput) {
    // Channel n holds n times 0x1111, so a swapped or shifted channel shows up as a different
    // value.
    const uint16_t expected[hwlink::MX4820InputChannels] = {0x0000, 0x1111, 0x2222, 0x3333, 0x4444, 0x5555,
                                                            0x6666, 0x7777, 0x8888, 0x9999, 0xAAAA, 0xBBBB,
                                                            0xCCCC, 0xDDDD, 0xEEEE, 0xFFFF};
    for (int channel = 0; channel < hwlink::MX4820InputChannels; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(ReadWord(0, hwlink::MX4820FirstInputRegister + 2 * channel), expected[channel]);
    }
    // Channel 15 reads 0xFFFF on card 0, so a signal wrongly given to card 1 could not pass for 0
    // here.
    EXPECT_EQ(ReadWord(1, hwlink::MX4820FirstInputRegister + 2 * 15), 0);
}

TEST(HwLinkRegisters, AllWidthsShareOneLittleEndianSpace) {
    // The bytes from 0x20 on become 44 33 22 11. The word at 0x21 is made of 33 and 22, hence
    // 0x2233, which also shows that a word may start at an odd offset.
    WriteDWord(1, 0x20, 0x11223344);
    EXPECT_EQ(ReadByte(1, 0x20), 0x44);
    EXPECT_EQ(ReadByte(1, 0x23), 0x11);
    EXPECT_EQ(ReadWord(1, 0x22), 0x1122);
    EXPECT_EQ(ReadWord(1, 0x21), 0x2233);

    // Only the second byte changes: 44 AA 22 11. The word write then replaces the upper two bytes
    // with EF BE.
    ASSERT_EQ(Export<TRelOutPortB>("RelOutPortB")(1, 0x21, 0xAA), hwlink::Success);
    EXPECT_EQ(ReadDWord(1, 0x20), 0x1122AA44u);
    ASSERT_EQ(Export<TRelOutPort>("RelOutPort")(1, 0x22, 0xBEEF), hwlink::Success);
    EXPECT_EQ(ReadDWord(1, 0x20), 0xBEEFAA44u);
}

TEST(HwLinkRegisters, NarrowWritesStoreOnlyTheLowBitsOfTheValue) {
    const struct {
        const char* Name;
        std::function<int32_t(int32_t offset)> Write;
        uint32_t Expected;
    } cases[] = {
        {"byte write of a value beyond 8 bits",
         [](int32_t offset) { return Export<TRelOutPortB>("RelOutPortB")(0, offset, 0x1234); }, 0xFFFFFF34},
        {"word write of a value beyond 16 bits",
         [](int32_t offset) { return Export<TRelOutPort>("RelOutPort")(0, offset, 0x12345); }, 0xFFFF2345},
        {"word write of a negative value",
         [](int32_t offset) { return Export<TRelOutPort>("RelOutPort")(0, offset, -2); }, 0xFFFFFFFE},
        {"12-bit converter word",
         [](int32_t offset) { return Export<TRelOutPort>("RelOutPort")(0, offset, 4095); }, 0xFFFF0FFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // With all bits set beforehand, a write that reaches too far clears bits that must stay.
        // The byte write of 0x1234 may store only 0x34, which leaves 0xFFFFFF34.
        WriteDWord(0, 0x40, 0xFFFFFFFF);
        EXPECT_EQ(c.Write(0x40), hwlink::Success);
        EXPECT_EQ(ReadDWord(0, 0x40), c.Expected);
    }
}

TEST(HwLinkRegisters, SignedAndUnsignedThirtyTwoBitAccessSeeTheSameBits) {
    ASSERT_EQ(Export<TRelOutPortL>("RelOutPortL")(0, 0x48, -2), hwlink::Success);
    EXPECT_EQ(ReadDWord(0, 0x48), 0xFFFFFFFEu);

    // Only the top bit is set, which read as a signed number is the smallest one.
    WriteDWord(0, 0x48, 0x80000000);
    int32_t signedValue = 0;
    ASSERT_EQ(Export<TRelInPortL>("RelInPortL")(0, 0x48, &signedValue), hwlink::Success);
    EXPECT_EQ(signedValue, INT32_MIN);
}

TEST(HwLinkRegisters, EachCardKeepsItsOwnRegisters) {
    // Both cards are written before either is read, so a shared register would show card 1's value
    // for card 0.
    WriteDWord(0, 0x70, 0x0A0B0C0D);
    WriteDWord(1, 0x70, 0x01020304);
    EXPECT_EQ(ReadDWord(0, 0x70), 0x0A0B0C0Du);
    EXPECT_EQ(ReadDWord(1, 0x70), 0x01020304u);
}

TEST(HwLinkRegisters, AccessOutsideTheCardsFailsAndChangesNothing) {
    const int32_t last = HwLinkUnderTest::CardCount - 1;
    // Fills the last four bytes of the 256-byte space, 252 to 255. The cases below that run over
    // the end start inside these bytes: a word at 255 would need byte 256, and so would a dword at
    // 253.
    WriteDWord(last, 252, 0x01020304);
    // Marker values that a failing read must leave as they are.
    uint8_t byte = 0xEE;
    uint16_t word = 0xEEEE;
    uint32_t dword = 0xEEEEEEEE;
    const struct {
        const char* Name;
        std::function<int32_t()> Call;
        int32_t Expected;
    } cases[] = {
        {"negative card", [] { return Export<TRelOutPortB>("RelOutPortB")(-1, 0, 1); }, hwlink::NoSuchCard},
        {"card past the last", [&] { return Export<TRelOutPort>("RelOutPort")(last + 1, 0, 1); },
         hwlink::NoSuchCard},
        {"negative offset", [&] { return Export<TRelOutPortB>("RelOutPortB")(last, -1, 1); },
         hwlink::BadAddress},
        {"offset past the space", [&] { return Export<TRelOutPortB>("RelOutPortB")(last, 256, 1); },
         hwlink::BadAddress},
        {"word write over the end", [&] { return Export<TRelOutPort>("RelOutPort")(last, 255, 0xFFFF); },
         hwlink::BadAddress},
        {"dword write over the end",
         [&] { return Export<TRelOutPortDWord>("RelOutPortDWord")(last, 253, 0xFFFFFFFF); },
         hwlink::BadAddress},
        {"byte read past the space", [&] { return Export<TRelInPortB>("RelInPortB")(last, 256, &byte); },
         hwlink::BadAddress},
        {"word read over the end", [&] { return Export<TRelInPort>("RelInPort")(last, 255, &word); },
         hwlink::BadAddress},
        {"dword read of a card past the last",
         [&] { return Export<TRelInPortDWord>("RelInPortDWord")(last + 1, 0, &dword); }, hwlink::NoSuchCard},
        {"read without a variable", [&] { return Export<TRelInPortB>("RelInPortB")(last, 0, nullptr); },
         hwlink::BadArgument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Call(), c.Expected);
    }
    // A write that stored the part that fits before failing would show here: the word at 255 would
    // turn the top byte 0x01 into 0xFF.
    EXPECT_EQ(ReadDWord(last, 252), 0x01020304u);
    EXPECT_EQ(byte, 0xEE);
    EXPECT_EQ(word, 0xEEEE);
    EXPECT_EQ(dword, 0xEEEEEEEEu);
}

// Two threads keep overwriting one register with all zeros and all ones while this thread reads
// it. Any other value is a mix of two writes.
TEST(HwLinkRegisters, ConcurrentWritesAreNeverSeenHalfDone) {
    constexpr int Rounds = 50000;
    constexpr int32_t Offset = 0x60;
    WriteDWord(1, Offset, 0);
    // Looked up once, so that the loops below spend their time on the register calls alone.
    const auto write = Export<TRelOutPortDWord>("RelOutPortDWord");
    const auto read = Export<TRelInPortDWord>("RelInPortDWord");
    // Must equal the number of patterns below, since each writer counts it down once and the
    // reading loop ends at 0.
    std::atomic<int> writing = 2;
    std::vector<std::thread> writers;
    for (const uint32_t pattern : {0x00000000u, 0xFFFFFFFFu}) {
        // The function pointer and the pattern are copied into the thread; only the counter is
        // shared.
        writers.emplace_back([=, &writing] {
            for (int round = 0; round < Rounds; ++round) {
                write(1, Offset, pattern);
            }
            --writing;
        });
    }
    int torn = 0;
    while (writing > 0) {
        uint32_t value = 0;
        read(1, Offset, &value);
        // Adds 1 for a mixed value such as 0xFFFF0000, otherwise 0.
        torn += value != 0 && value != 0xFFFFFFFF;
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(torn, 0);
}

} // namespace
