/*
 * Turns the driver binding's result codes into optionals, so a library that cannot be bound and a
 * call that does not succeed look the same to the caller: no value.
 */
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

} // namespace

std::optional<uint32_t> QueryDeviceId(int32_t card) {
    uint32_t id = 0;
    if (!Bound() || driverlink::QueryCardInfo(card, &id, 0, 0, 0) != hwlink::Success)
        return std::nullopt;
    return id;
}

std::string DescribeCard(int32_t card, std::optional<uint32_t> deviceId) {
    if (!deviceId)
        return "Card " + std::to_string(card) + ": does not answer";
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", *deviceId);
    return "Card " + std::to_string(card) + ": PCI device " + hex +
           (*deviceId == hwlink::MX4820DeviceId ? ", MX-4820" : "");
}

std::optional<uint16_t> ReadInput(int32_t card, uint8_t channel) {
    uint16_t word = 0;
    // Bound() comes first so that || skips the driver call when the binding is not available.
    // Channel 15 reads offset 32 + 2 * 15 = 62.
    if (!Bound() ||
        driverlink::RelInPort(card, hwlink::MX4820FirstInputRegister + 2 * channel, &word) != hwlink::Success)
        return std::nullopt;
    return word;
}

} // namespace cardcheck
