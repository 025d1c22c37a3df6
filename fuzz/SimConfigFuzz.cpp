// Reads any value of HWLINK_SIM_CARDS, as the stand-in does when it is loaded: what it accepts
// is a list of at most MaxCards 16-bit identifiers, and what it refuses serves no card and is
// reported in one short line that prints as it stands.

#include "hwlink/SimConfig.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An environment variable ends at its first NUL.
    const std::string cards(reinterpret_cast<const char*>(data), size);
    const hwlink::TSimConfig config = hwlink::TSimConfig::FromValues(cards.c_str(), nullptr);
    const auto& ids = config.DeviceIds();
    const std::string& problem = config.Problem();
    const bool listed = ids.size() <= hwlink::TSimConfig::MaxCards &&
                        std::ranges::all_of(ids, [](uint32_t id) { return id <= 0xFFFF; });
    const bool reported =
        ids.empty() && problem.size() < 300 &&
        std::ranges::none_of(problem, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    if (problem.empty() ? !listed : !reported)
        std::abort();
    return 0;
}
