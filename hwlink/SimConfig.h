#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hwlink {

// What the stand-in simulates, taken from its environment when the library is loaded:
//
// HWLINK_SIM_CARDS  The cards in library order, as a comma-separated list of PCI device identifiers of
//                   1 to 4 hexadecimal digits each, without prefix, in either case ("1234,7E21"). Spaces
//                   and tabs around an item are ignored. Unset: one MX-4820. Empty or blank: no card.
//                   At most MaxCards cards. A malformed list is reported in one line on standard error,
//                   quoting the bad item escaped and cut (Quoted.h), and then no card is served.
// HWLINK_SIM_TRACE  The regular file to which TCallTrace appends a line for every call, failed calls too: the
//                   export's name and its value arguments. Pointer arguments and the reserved arguments
//                   of QueryCardInfo are left out ("QueryCardInfo 0", "RelInPortB 0 16"). Unset or empty:
//                   no trace.
class TSimConfig {
public:
    static constexpr std::size_t MaxCards = 32;

    // Reports a problem on standard error.
    static TSimConfig FromEnvironment();
    // From the variables' values, nullptr for one that is unset.
    static TSimConfig FromValues(const char* cards, const char* tracePath);

    const std::vector<uint32_t>& DeviceIds() const { return FDeviceIds; }
    const std::string& TracePath() const { return FTracePath; }
    // What is wrong with the card list, as one line without its line break; empty when nothing is.
    const std::string& Problem() const { return FProblem; }

private:
    void ReadCardList(std::string_view text);
    void Reject(const std::string& problem);

    std::vector<uint32_t> FDeviceIds;
    std::string FTracePath;
    std::string FProblem;
};

} // namespace hwlink
