/*
 * Pins the text that calls to the library leave in its trace file: the function's name, then its
 * input arguments in decimal. The first test calls the exports from this process and compares what
 * the file gained with each call. The second runs a separate probe program with a trace file of
 * its own and reads that file once the program has ended.
 */
#include "ChildProcess.h"
#include "HwLinkUnderTest.h"

#include "driverlink/HwLink.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace {

// Each call must be in the file by the time it returns, as a whole line of its own.
TEST(HwLinkTrace, EveryCallAppendsItsLineAtOnce) {
    // These only receive results; the expected lines leave out output pointers, whose addresses
    // could change from run to run.
    uint8_t byte = 0;
    uint16_t word = 0;
    uint32_t dword = 0;
    int32_t tenths = 0;
    // Signedness shows in the text: -5 given to RelOutPortL stays -5, while 0xFFFFFFFF given to
    // RelOutPortDWord reads 4294967295. The calls' results are dropped, so a row checks the trace
    // alone.
    const struct {
        std::function<void()> Call;
        const char* Line;
    } cases[] = {
        {[] { Export<TGetNumCards>("GetNumCards")(); }, "GetNumCards\n"},
        {[&] { Export<TQueryCardInfo>("QueryCardInfo")(1, &dword, 0, 0, 0); }, "QueryCardInfo 1\n"},
        {[] { Export<TRelOutPortB>("RelOutPortB")(0, 16, 1); }, "RelOutPortB 0 16 1\n"},
        {[] { Export<TRelOutPort>("RelOutPort")(0, 12, 4095); }, "RelOutPort 0 12 4095\n"},
        {[&] { Export<TRelInPort>("RelInPort")(0, 14, &word); }, "RelInPort 0 14\n"},
        {[] { Export<TRelOutPortL>("RelOutPortL")(1, 8, -5); }, "RelOutPortL 1 8 -5\n"},
        {[] { Export<TRelOutPortDWord>("RelOutPortDWord")(1, 8, 0xFFFFFFFF); },
         "RelOutPortDWord 1 8 4294967295\n"},
        {[] { Export<TOutPortB>("OutPortB")(49152, 255); }, "OutPortB 49152 255\n"},
        {[&] { Export<TInPortB>("InPortB")(49152, &byte); }, "InPortB 49152\n"},
        {[&] { Export<TQueryBARBase>("QueryBARBase")(1, 0, &dword); }, "QueryBARBase 1 0\n"},
        {[] { Export<TWaitForIRQ>("WaitForIRQ")(0, -1); }, "WaitForIRQ 0 -1\n"},
        {[] { Export<TWDGSetTimeout>("WDGSetTimeout")(1, 5000); }, "WDGSetTimeout 1 5000\n"},
        {[&] { Export<TWDGReadTemp>("WDGReadTemp")(0, &tenths); }, "WDGReadTemp 0\n"},
        {[] { Export<TRelOutPortB>("RelOutPortB")(7, 300, 1); }, "RelOutPortB 7 300 1\n"},
    };
    HwLinkUnderTest& library = HwLinkUnderTest::Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        // The file grows from row to row, so its size before the call marks where the new text
        // starts. Comparing all of that text catches a missing line, a second line and one not yet
        // written out.
        const std::size_t before = library.TraceSize();
        c.Call();
        EXPECT_EQ(library.TraceFrom(before), c.Line);
    }
}

// The path that a UTF-8 string spells, on every platform.
std::filesystem::path PathOf(const std::string& utf8) {
    // A path made from char8_t text is read as UTF-8; plain char text would be taken in the
    // platform's native narrow encoding.
    return std::u8string(utf8.begin(), utf8.end());
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they were written. A file that cannot be opened gives an
    // empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A program linked against the library traces its start-up calls after what the file already held,
// wherever the variable leads, also beyond ASCII.
TEST(HwLinkTrace, ProgramAppendsItsCallsToTheFile) {
    // The process id keeps test runs that go on side by side from sharing a file.
    const std::string name = "hwlink-probe-trace-\u00E9\u4E00-" + std::to_string(::getpid()) + ".txt";
    const std::string path = testing::TempDir() + name;
    // The temporary stream closes at the end of this statement, so the earlier line is in the file
    // before the probe starts.
    std::ofstream(PathOf(path), std::ios::binary) << "earlier run\n";

    const ChildProcess probe =
        ChildProcess::Run(HWLINK_PROBE, {"HWLINK_SIM_CARDS=1234,7E21", "HWLINK_SIM_TRACE=" + path});
    EXPECT_EQ(probe.ExitCode, 0);
    EXPECT_EQ(probe.Errors, "");
    EXPECT_EQ(ReadFile(PathOf(path)), "earlier run\nGetNumCards\nQueryCardInfo 0\nQueryCardInfo 1\n");
    // The checks above are EXPECT, not ASSERT, so a failed one still lets the file be removed.
    std::filesystem::remove(PathOf(path));
}

} // namespace
