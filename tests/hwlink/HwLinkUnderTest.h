#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The stand-in library loaded into the test process the way a program binds it at run time, once per
// process, with a known environment (the platform's part: HwLinkUnderTestPosix.cpp,
// HwLinkUnderTestWin32.cpp): card 0 is an MX-4820, card 1 has the device identifier 0x1234, and
// every call is traced to a file of the test's own. No test writes card 0's A/D data registers (offsets
// 32 to 63), whose simulated inputs a test reads.
class HwLinkUnderTest {
public:
    static constexpr int32_t CardCount = 2;
    static constexpr uint32_t SecondDeviceId = 0x1234;

    static HwLinkUnderTest& Get();

    template <typename Function> Function Export(const char* name) const {
        void* address = Address(name);
        if (address == nullptr) {
            throw std::runtime_error(std::string("the stand-in does not export ") + name);
        }
        return reinterpret_cast<Function>(address);
    }

    // What the platform's loader finds under the name: the export's address, or null.
    void* Address(const char* name) const;
    // Every name that the library exports, as its file lists them.
    std::vector<std::string> ExportedNames() const;

    std::size_t TraceSize() const;
    // What the trace received from byte position on.
    std::string TraceFrom(std::size_t position) const;

    ~HwLinkUnderTest();
    HwLinkUnderTest(const HwLinkUnderTest&) = delete;
    HwLinkUnderTest& operator=(const HwLinkUnderTest&) = delete;

private:
    HwLinkUnderTest();
    // Sets the environment variable in the test process, for the library to read as it loads.
    static void SetVariable(const char* name, const std::string& value);
    // Loads HWLINK_LIBRARY, or throws.
    static void* Load();

    std::string FTracePath;
    void* FHandle = nullptr;
};

// The export of the loaded stand-in with the given name and pointer type, e.g.
// Export<TGetNumCards>("GetNumCards").
template <typename Function> Function Export(const char* name) {
    return HwLinkUnderTest::Get().Export<Function>(name);
}
