// The run-time binding on Windows against real DLLs. Each case installs the probe (which binds as
// Settings does) in a folder of its own, puts an HWLINK.dll where the case says, runs it with a
// current folder of its own and reads its report.

#include "BindingReport.h"
#include "ChildProcess.h"
#include "NamedRow.h"
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class TLibrary { None, StandIn, WithoutWDGPet, NotALibrary, Stranger };

// An installation of the probe: bin/ holds it, path/ is a folder named in PATH, and work/ is its
// current folder.
class TInstallation {
public:
    TInstallation() {
        for (const char* folder : {"bin", "path", "work"})
            fs::create_directory(FRoot.Path() / folder);
        fs::copy_file(fs::absolute(BINDING_PROBE), FRoot.Path() / "bin" / "probe.exe");
    }

    // Puts the library into the folder as HWLINK.dll.
    void Put(TLibrary library, const std::string& folder) const {
        const fs::path target = FRoot.Path() / folder / "HWLINK.dll";
        switch (library) {
        case TLibrary::None:
            return;
        case TLibrary::NotALibrary:
            std::ofstream(target) << "not a library\n";
            return;
        default:
            fs::copy_file(fs::absolute(SourceOf(library)), target);
        }
    }

    ChildProcess RunProbe(std::vector<std::string> variables) const {
        variables.push_back("PATH=" + (FRoot.Path() / "path").string() + ";" + std::getenv("PATH"));
        return ChildProcess::Run((FRoot.Path() / "bin" / "probe.exe").string(), variables,
                                 (FRoot.Path() / "work").string());
    }

private:
    static const char* SourceOf(TLibrary library) {
        switch (library) {
        case TLibrary::WithoutWDGPet:
            return FAKE_WITHOUT_WDGPET_LIBRARY;
        case TLibrary::Stranger:
            return FAKE_DECOY_LIBRARY;
        default:
            return STAND_IN_LIBRARY;
        }
    }

    TTempFolder FRoot{"binding"};
};

struct TBindingCase : TNamedRow {
    TLibrary BesideTheProgram;
    TLibrary InPath;
    TLibrary InCurrentFolder;
    std::string Expected;
};

class BindingTest : public ::testing::TestWithParam<TBindingCase> {};

TEST_P(BindingTest, BindsWhatTheLoaderFindsAndShowsNoMessage) {
    const TBindingCase& c = GetParam();
    const TInstallation installation;
    installation.Put(c.BesideTheProgram, "bin");
    installation.Put(c.InPath, "path");
    installation.Put(c.InCurrentFolder, "work");

    // The stand-in serves the cards that its environment lists.
    ExpectReport(installation.RunProbe({"HWLINK_SIM_CARDS=7E21,1234"}), c.Expected);
}

using enum TLibrary;

// A stranger's HWLINK.dll serves 66 cards; none of its cases may load it.
INSTANTIATE_TEST_SUITE_P(
    Libraries, BindingTest,
    ::testing::Values(TBindingCase{"StandInBesideTheProgram", StandIn, None, None, Report(true, {}, "2")},
                      TBindingCase{"MissingNameLeavesTheOthersBound", WithoutWDGPet, None, None,
                                   Report(false, {"WDGPet"}, "3")},
                      TBindingCase{"NotALibrary", NotALibrary, None, None, Report(false, AllExports, "none")},
                      TBindingCase{"NoLibrary", None, None, None, Report(false, AllExports, "none")},
                      TBindingCase{"StrangerInTheCurrentFolderAlone", None, None, Stranger,
                                   Report(false, AllExports, "none")},
                      TBindingCase{"StrangerInTheCurrentFolderBesideTheRealOne", StandIn, None, Stranger,
                                   Report(true, {}, "2")},
                      TBindingCase{"StrangerInPath", None, Stranger, None,
                                   Report(false, AllExports, "none")}),
    RowName);

} // namespace
