/*
 * Turns the two environment values into a configuration. FromEnvironment fetches them and prints
 * the problem, if there is one, while FromValues does the parsing without output. A card list is
 * accepted or refused as a whole: Reject sets the problem and empties the list together, so a
 * configuration with a problem has no identifiers.
 */
#include "hwlink/SimConfig.h"

#include "hwlink/Environment.h"
#include "hwlink/Quoted.h"

#include "driverlink/HwLink.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace hwlink {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<uint32_t> ParseDeviceId(std::string_view item) {
    // Four digits at most keep the identifier within 0xFFFF.
    if (item.empty() || item.size() > 4)
        return std::nullopt;
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id, 16);
    // The parse must use up the whole item: "0x12" stops at the x and is refused, as is "12 34" at
    // the space.
    if (error != std::errc{} || end != item.data() + item.size())
        return std::nullopt;
    return id;
}

} // namespace

TSimConfig TSimConfig::FromEnvironment() {
    const std::optional<std::string> cards = EnvironmentValue("HWLINK_SIM_CARDS");
    const std::optional<std::string> tracePath = EnvironmentValue("HWLINK_SIM_TRACE");
    // The pointers reach into the two optionals, which outlive the call; FromValues copies what it
    // keeps.
    TSimConfig config =
        FromValues(cards ? cards->c_str() : nullptr, tracePath ? tracePath->c_str() : nullptr);
    if (!config.FProblem.empty())
        std::fputs((config.FProblem + "\n").c_str(), stderr);
    return config;
}

TSimConfig TSimConfig::FromValues(const char* cards, const char* tracePath) {
    TSimConfig config;
    if (tracePath != nullptr)
        config.FTracePath = tracePath;
    if (cards == nullptr) {
        config.FDeviceIds = {MX4820DeviceId};
    } else {
        config.ReadCardList(Trim(cards));
    }
    return config;
}

void TSimConfig::ReadCardList(std::string_view text) {
    // Without this return, a blank list would count as one empty item and be refused.
    if (text.empty())
        return;
    std::size_t start = 0;
    for (std::size_t number = 1;; ++number) {
        const std::size_t comma = text.find(',', start);
        // For the last item comma is npos, and substr cuts the oversized count at the end of the
        // text.
        const std::string_view item = text.substr(start, comma - start);
        const std::optional<uint32_t> id = ParseDeviceId(Trim(item));
        // A trailing comma ends up here too: "1234," has an empty item 2.
        if (!id) {
            Reject("item " + std::to_string(number) + " " + Quoted(item) +
                   " is not a PCI device identifier of 1 to 4 hexadecimal digits");
            return;
        }
        FDeviceIds.push_back(*id);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (FDeviceIds.size() > MaxCards) {
        Reject(std::to_string(FDeviceIds.size()) + " cards listed, at most " + std::to_string(MaxCards) +
               " can be simulated");
    }
}

void TSimConfig::Reject(const std::string& problem) {
    // Drops the identifiers read before the bad item, so "1234,zz" leaves none.
    FDeviceIds.clear();
    FProblem = "hwlink: HWLINK_SIM_CARDS: " + problem + "; no card is served";
}

} // namespace hwlink
