// The run-time binding against real shared libraries. Each case installs the probe (which binds
// as Settings does) in a folder of its own, puts libraries where the case says, runs it and reads
// its report; the loader's own trace shows what each call loaded and looked up.

#include "BindingReport.h"
#include "ChildProcess.h"
#include "NamedRow.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Under AddressSanitizer dlopen is called from the sanitizer's own library, and the loader then
// searches that library's run path instead of the program's; there the program's run path
// cannot be shown to work.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ProgramsRunPathReachesTheLoader = false;
#else
constexpr bool ProgramsRunPathReachesTheLoader = true;
#endif

enum class TLibrary { None, Complete, WithoutWDGPet, WithoutGetNumCards, NotALibrary, Decoy, StandIn };

// An installation of the probe: bin/ holds it, lib/ beside it is its run path, path/ is what
// LD_LIBRARY_PATH names and work/ is its current folder. Everything goes when the test ends.
class TInstallation {
public:
    TInstallation() {
        std::string pattern = (fs::temp_directory_path() / "binding-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the installation");
        FRoot = pattern;
        for (const char* folder : {"bin", "lib", "path", "work"})
            fs::create_directory(FRoot / folder);
        fs::copy_file(BINDING_PROBE, FRoot / "bin" / "probe");
    }
    ~TInstallation() { fs::remove_all(FRoot); }
    TInstallation(const TInstallation&) = delete;
    TInstallation& operator=(const TInstallation&) = delete;

    // Puts the library into the folder as libhwlink.so.
    void Put(TLibrary library, const std::string& folder) const {
        const fs::path target = FRoot / folder / "libhwlink.so";
        switch (library) {
        case TLibrary::None:
            return;
        case TLibrary::NotALibrary:
            std::ofstream(target) << "not a shared library\n";
            return;
        default:
            fs::copy_file(SourceOf(library), target);
        }
    }

    ChildProcess RunProbe(std::vector<std::string> variables = {}) const {
        variables.push_back("LD_LIBRARY_PATH=" + (FRoot / "path").string());
        return ChildProcess::Run((FRoot / "bin" / "probe").string(), variables, (FRoot / "work").string());
    }

private:
    static const char* SourceOf(TLibrary library) {
        switch (library) {
        case TLibrary::Complete:
            return FAKE_COMPLETE_LIBRARY;
        case TLibrary::WithoutWDGPet:
            return FAKE_WITHOUT_WDGPET_LIBRARY;
        case TLibrary::WithoutGetNumCards:
            return FAKE_WITHOUT_GETNUMCARDS_LIBRARY;
        case TLibrary::Decoy:
            return FAKE_DECOY_LIBRARY;
        default:
            return STAND_IN_LIBRARY;
        }
    }

    fs::path FRoot;
};

struct TBindingCase : TNamedRow {
    TLibrary InRunPath;
    TLibrary InLibraryPath;
    TLibrary InCurrentFolder;
    std::string Expected;
};

class BindingTest : public ::testing::TestWithParam<TBindingCase> {};

TEST_P(BindingTest, BindsWhatTheLoaderFindsAndShowsNoMessage) {
    const TBindingCase& c = GetParam();
    if (c.InRunPath != TLibrary::None && !ProgramsRunPathReachesTheLoader)
        GTEST_SKIP() << "dlopen does not search the program's run path under AddressSanitizer";
    const TInstallation installation;
    installation.Put(c.InRunPath, "lib");
    installation.Put(c.InLibraryPath, "path");
    installation.Put(c.InCurrentFolder, "work");

    // The stand-in serves the cards that its environment lists.
    ExpectReport(installation.RunProbe({"HWLINK_SIM_CARDS=7E21,1234"}), c.Expected);
}

using enum TLibrary;

INSTANTIATE_TEST_SUITE_P(
    Libraries, BindingTest,
    ::testing::Values(
        TBindingCase{"CompleteInTheProgramsRunPath", Complete, None, None, Report(true, {}, "3")},
        TBindingCase{"StandInInTheProgramsRunPath", StandIn, None, None, Report(true, {}, "2")},
        TBindingCase{"CompleteInLdLibraryPath", None, Complete, None, Report(true, {}, "3")},
        TBindingCase{"MissingNameLeavesTheOthersBound", None, WithoutWDGPet, None,
                     Report(false, {"WDGPet"}, "3")},
        TBindingCase{"MissingGetNumCards", None, WithoutGetNumCards, None,
                     Report(false, {"GetNumCards"}, "none")},
        TBindingCase{"NotALibrary", None, NotALibrary, None, Report(false, AllExports, "none")},
        TBindingCase{"NoLibrary", None, None, None, Report(false, AllExports, "none")},
        // The original platform's loader also searched the current folder; here a library left
        // there is never loaded, whether or not the real one is found elsewhere.
        TBindingCase{"DecoyInTheCurrentFolderAlone", None, None, Decoy, Report(false, AllExports, "none")},
        TBindingCase{"DecoyInTheCurrentFolderBesideTheRealOne", None, Complete, Decoy,
                     Report(true, {}, "3")}),
    RowName);

// What the loader did for one call of the probe, read from its trace.
struct TCallTrace {
    int Opens = 0;                    // calls that loaded, or reopened, libhwlink.so
    std::vector<std::string> Lookups; // exports looked up in it, in order
};

bool Contains(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

// The export that a trace line "symbol=NAME;  lookup in file=.../libhwlink.so [0]" looks up
// in the driver library, or "" for any other line.
std::string ExportLookedUp(const std::string& line) {
    const size_t start = line.find("symbol=");
    if (start == std::string::npos || !Contains(line, "lookup in file=") || !Contains(line, "libhwlink.so "))
        return "";
    const size_t name = start + std::string_view("symbol=").size();
    const std::string symbol = line.substr(name, line.find(';', name) - name);
    return std::ranges::count(AllExports, symbol) ? symbol : "";
}

// Splits the loader's trace (LD_DEBUG=files,symbols) at the probe's "probe: call N" lines.
std::vector<TCallTrace> TraceByCall(const std::string& errors) {
    std::vector<TCallTrace> calls;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("probe: call ")) {
            calls.emplace_back();
            continue;
        }
        if (calls.empty())
            continue;
        if (Contains(line, "opening file=") && Contains(line, "libhwlink.so"))
            ++calls.back().Opens;
        else if (const std::string name = ExportLookedUp(line); !name.empty())
            calls.back().Lookups.push_back(name);
    }
    return calls;
}

struct TRepeatCase : TNamedRow {
    TLibrary Library;
    TCallTrace SecondCall;
};

class RepeatedBindingTest : public ::testing::TestWithParam<TRepeatCase> {};

TEST_P(RepeatedBindingTest, FirstCallLooksUpEveryNameInListOrderAndASecondOnlyWhileIncomplete) {
    const TInstallation installation;
    installation.Put(GetParam().Library, "path");

    const std::vector<TCallTrace> calls =
        TraceByCall(installation.RunProbe({"LD_DEBUG=files,symbols"}).Errors);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Opens, 1);
    EXPECT_EQ(calls[0].Lookups, AllExports);
    EXPECT_EQ(calls[1].Opens, GetParam().SecondCall.Opens);
    EXPECT_EQ(calls[1].Lookups, GetParam().SecondCall.Lookups);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, RepeatedBindingTest,
    ::testing::Values(TRepeatCase{"CompleteIsNeitherLoadedNorLookedUpAgain", Complete, {}},
                      TRepeatCase{"IncompleteIsTriedAfresh", WithoutWDGPet, {1, AllExports}}),
    RowName);

} // namespace
