#include "SimConfig.h"

#include "driverlink/HwLink.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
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
    if (item.empty() || item.size() > 4) {
        return std::nullopt;
    }
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), id, 16);
    if (error != std::errc{} || end != item.data() + item.size()) {
        return std::nullopt;
    }
    return id;
}

} // namespace

SimConfig SimConfig::FromEnvironment() {
    SimConfig config;
    config.FDeviceIds = ReadCardList(std::getenv("HWLINK_SIM_CARDS"));
    if (const char* trace = std::getenv("HWLINK_SIM_TRACE")) {
        config.FTracePath = trace;
    }
    return config;
}

std::vector<uint32_t> SimConfig::ReadCardList(const char* text) {
    if (text == nullptr) {
        return {MX4820DeviceId};
    }
    return ParseCardList(Trim(text));
}

std::vector<uint32_t> SimConfig::ParseCardList(std::string_view text) {
    std::vector<uint32_t> ids;
    if (text.empty()) {
        return ids;
    }
    std::size_t start = 0;
    for (std::size_t number = 1;; ++number) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma - start);
        const std::optional<uint32_t> id = ParseDeviceId(Trim(item));
        if (!id) {
            Reject("item " + std::to_string(number) + " \"" + std::string(item) +
                   "\" is not a PCI device identifier of 1 to 4 hexadecimal digits");
            return {};
        }
        ids.push_back(*id);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (ids.size() > MaxCards) {
        Reject(std::to_string(ids.size()) + " cards listed, at most " + std::to_string(MaxCards) +
               " can be simulated");
        return {};
    }
    return ids;
}

void SimConfig::Reject(const std::string& problem) {
    const std::string message = "hwlink: HWLINK_SIM_CARDS: " + problem + "; no card is served\n";
    std::fputs(message.c_str(), stderr);
}

} // namespace hwlink
