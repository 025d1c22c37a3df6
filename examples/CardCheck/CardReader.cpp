#include "examples/CardCheck/CardReader.h"

#include "driverlink/DriverBinding.h"
#include "driverlink/HwLink.h"

#include <cstdio>

namespace cardcheck {

namespace {

bool Bound() {
    driverlink::LoadDriverLibrary();
    return driverlink::DriverAvailable;
}

std::optional<uint32_t> DeviceId(int32_t card) {
    uint32_t id = 0;
    if (!Bound() || driverlink::QueryCardInfo(card, &id, 0, 0, 0) != hwlink::Success)
        return std::nullopt;
    return id;
}

} // namespace

std::string DescribeCard(int32_t card) {
    const std::optional<uint32_t> id = DeviceId(card);
    if (!id)
        return "Card " + std::to_string(card) + ": does not answer";
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", *id);
    return "Card " + std::to_string(card) + ": PCI device " + hex +
           (*id == hwlink::MX4820DeviceId ? ", MX-4820" : "");
}

std::optional<int32_t> FirstMX4820() {
    if (!Bound())
        return std::nullopt;
    const int32_t count = driverlink::GetNumCards();
    for (int32_t card = 0; card < count; ++card)
        if (DeviceId(card) == hwlink::MX4820DeviceId)
            return card;
    return std::nullopt;
}

std::optional<uint16_t> ReadInput(int32_t card, uint8_t channel) {
    uint16_t word = 0;
    if (!Bound() || driverlink::RelInPort(card, FirstInputRegister + 2 * channel, &word) != hwlink::Success)
        return std::nullopt;
    return word;
}

} // namespace cardcheck
