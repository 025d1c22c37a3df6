/*
 * Checks how the library takes its settings from the environment, by running the probe program in
 * a child process and comparing what it prints. Standard output shows the cards served, standard
 * error the library's complaint, if it has one. Bad settings must never stop the program: the exit
 * code stays 0 in every case. A bad card list leaves no cards, while an unusable trace leaves the
 * cards as they are.
 */
#include "ChildProcess.h"
#include "UnusableTraces.h"

#include "hwlink/Quoted.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The card list is read once, when the library loads, so every case runs the probe in a process of its
// own with HWLINK_SIM_CARDS set (or not) as the case says.
ChildProcess RunProbe(const std::optional<std::string>& cards) {
    // Without a value the variable is absent from the child, as ChildProcess::Run drops an
    // inherited one. That differs from an empty value: unset gives one card, empty gives none.
    std::vector<std::string> variables;
    if (cards) {
        variables.push_back("HWLINK_SIM_CARDS=" + *cards);
    }
    return ChildProcess::Run(HWLINK_PROBE, variables);
}

// One line, short enough to read, that prints as it stands: no control character but its end.
void ExpectOneReadableLine(const std::string& errors) {
    EXPECT_TRUE(errors.ends_with("\n")) << errors;
    EXPECT_LT(errors.size(), 300u) << errors.substr(0, 300);
    // For empty errors the length wraps round to the largest size, and substr returns an empty
    // string.
    const std::string line = errors.substr(0, errors.size() - 1);
    // Taken as unsigned, since bytes above 0x7F could otherwise be negative and count as control
    // characters.
    EXPECT_TRUE(std::ranges::none_of(line, [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        << errors.substr(0, 300);
}

// Puts the separator between the copies only: "1" three times with "," gives "1,1,1".
std::string Repeated(const std::string& text, int times, const std::string& separator) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += (i > 0 ? separator : "") + text;
    }
    return result;
}

TEST(HwLinkEnvironment, CardListGivesTheCardsInOrder) {
    const struct {
        const char* Name;
        std::optional<std::string> Cards;
        std::string Listed;
    } cases[] = {
        {"unset: one MX-4820", std::nullopt, "cards 1\n7E21\n"},
        {"empty: no card", "", "cards 0\n"},
        {"blank: no card", " \t ", "cards 0\n"},
        {"one card", "1234", "cards 1\n1234\n"},
        {"several cards in library order", "1234,7E21,0", "cards 3\n1234\n7E21\n0000\n"},
        {"either case", "7e21,AbCd", "cards 2\n7E21\nABCD\n"},
        {"spaces and tabs around items", " 7E21 ,\t1234 ", "cards 2\n7E21\n1234\n"},
        {"largest identifier", "FFFF", "cards 1\nFFFF\n"},
        {"as many cards as are simulated", Repeated("1", 32, ","), "cards 32\n" + Repeated("0001\n", 32, "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const ChildProcess probe = RunProbe(c.Cards);
        EXPECT_EQ(probe.ExitCode, 0);
        EXPECT_EQ(probe.Output, c.Listed);
        // A valid list must not cause any message.
        EXPECT_EQ(probe.Errors, "");
    }
}

TEST(HwLinkEnvironment, MalformedCardListIsReportedInOneLineAndServesNoCard) {
    // Named is the part of the message that points at the fault. Items count from 1, and in
    // "7E21,,x" the empty second item is named, not the bad third one.
    const struct {
        const char* Name;
        std::string Cards;
        std::string Named;
    } cases[] = {
        {"empty item between commas", "7E21,,x", "item 2 \"\""},
        {"trailing comma", "7E21,", "item 2 \"\""},
        {"not hexadecimal", "zz", "item 1 \"zz\""},
        {"far too long", "12345678901", "\"12345678901\""},
        {"more than 16 bits", "10000", "\"10000\""},
        {"prefix", "0x7E21", "\"0x7E21\""},
        {"sign", "1234,+1", "item 2 \"+1\""},
        {"space inside an item", "7E 21", "\"7E 21\""},
        {"more cards than are simulated", Repeated("1", 33, ","), "33 cards"},
        {"line break and terminal escape in an item", "7E21,\x1b[2J\nx", "item 2 \"\\x1B[2J\\nx\""},
        {"quotes and backslashes in an item", "a\"b\\c", "item 1 \"a\\\"b\\\\c\""},
        {"long item of bytes that do not print", Repeated("\u00E9", 100, ""), "\\xA9\"... (200 bytes)"},
        {"item of 120 KB", std::string(120000, 'A'),
         "item 1 \"" + std::string(80, 'A') + "\"... (120000 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const ChildProcess probe = RunProbe(c.Cards);
        EXPECT_EQ(probe.ExitCode, 0);
        // One bad item rejects the whole list, even where it starts with a valid 7E21.
        EXPECT_EQ(probe.Output, "cards 0\n");
        ExpectOneReadableLine(probe.Errors);
        EXPECT_NE(probe.Errors.find("HWLINK_SIM_CARDS"), std::string::npos) << probe.Errors;
        EXPECT_NE(probe.Errors.find(c.Named), std::string::npos) << probe.Errors;
    }
}

// A trace that cannot be written is no reason to stop: the program starts at once, serves its cards and
// says why nothing is traced.
TEST(HwLinkEnvironment, TraceThatCannotBeUsedIsReportedAndCardsAreStillServed) {
    const TUnusableTraces traces;
    for (const TUnusableTrace& c : traces.Cases()) {
        SCOPED_TRACE(c.Name);
        // The card list is not set here, so the probe shows the default single card.
        const ChildProcess probe = ChildProcess::Run(HWLINK_PROBE, {"HWLINK_SIM_TRACE=" + c.Path});
        // A library that waits for a reader of the FIFO would be killed at the time limit and fail
        // here.
        EXPECT_FALSE(probe.TimedOut);
        EXPECT_EQ(probe.ExitCode, 0);
        EXPECT_EQ(probe.Output, "cards 1\n7E21\n");
        ExpectOneReadableLine(probe.Errors);
        EXPECT_NE(probe.Errors.find("HWLINK_SIM_TRACE"), std::string::npos) << probe.Errors;
        // The message quotes the path, so the expected text goes through the same quoting.
        EXPECT_NE(probe.Errors.find(hwlink::Quoted(c.Path)), std::string::npos) << probe.Errors;
        EXPECT_NE(probe.Errors.find(c.Reason), std::string::npos) << probe.Errors;
    }
}

} // namespace
