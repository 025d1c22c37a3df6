// A program linked at load time against the import library of HWLINK.dll, as DAC is: it starts
// with the DLL beside it and is not started without it.

#include "ChildProcess.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Windows refuses to start a program when a DLL that it imports cannot be found.
constexpr int DllNotFound = static_cast<int>(0xC0000135);

// The probe, alone or with HWLINK.dll, in a folder of its own.
class TProbeFolder {
public:
    explicit TProbeFolder(bool withLibrary) {
        fs::copy_file(fs::absolute(HWLINK_PROBE), FRoot.Path() / "probe.exe");
        if (withLibrary)
            fs::copy_file(fs::absolute(STAND_IN_LIBRARY), FRoot.Path() / "HWLINK.dll");
    }

    ChildProcess Run() const {
        return ChildProcess::Run((FRoot.Path() / "probe.exe").string(), {"HWLINK_SIM_CARDS=7E21,1234"},
                                 FRoot.Path().string());
    }

private:
    TTempFolder FRoot{"load-time"};
};

TEST(LoadTimeLink, ProgramListsTheCardsOfTheLibraryBesideIt) {
    const ChildProcess probe = TProbeFolder(true).Run();
    EXPECT_EQ(probe.ExitCode, 0);
    EXPECT_EQ(probe.Output, "cards 2\n7E21\n1234\n");
}

TEST(LoadTimeLink, ProgramDoesNotStartWithoutTheLibrary) {
    const ChildProcess probe = TProbeFolder(false).Run();
    EXPECT_FALSE(probe.TimedOut);
    EXPECT_EQ(probe.ExitCode, DllNotFound);
    EXPECT_EQ(probe.Output, "");
}

} // namespace
