/*
 * Keeps a card's registers as plain bytes and assembles wider values from them, so a value written
 * at one width can be read at another.
 */
#include "hwlink/SimulatedCard.h"

#include "driverlink/HwLink.h"

namespace hwlink {

TSimulatedCard::TSimulatedCard(uint32_t deviceId) : FDeviceId(deviceId) {
    if (deviceId != MX4820DeviceId)
        return;
    // Channel 3 gets 0x3333, six bytes after the first input register.
    for (int channel = 0; channel < MX4820InputChannels; ++channel)
        Write(MX4820FirstInputRegister + 2 * channel, sizeof(uint16_t),
              static_cast<uint32_t>(channel) * InputStep);
}

bool TSimulatedCard::Holds(int32_t offset, std::size_t width) {
    // At offset 252 four bytes just fit; at 253 they do not.
    return offset >= 0 && static_cast<std::size_t>(offset) + width <= RegisterSpaceSize;
}

int32_t TSimulatedCard::Read(int32_t offset, std::size_t width, uint32_t& value) const {
    if (!Holds(offset, width))
        return BadAddress;
    uint32_t result = 0;
    // Goes from the highest byte down: 0x34 followed by 0x12 in the registers gives 0x12, then
    // 0x1234.
    for (std::size_t i = width; i-- > 0;)
        result = (result << 8) | FRegisters[static_cast<std::size_t>(offset) + i];
    value = result;
    return Success;
}

int32_t TSimulatedCard::Write(int32_t offset, std::size_t width, uint32_t value) {
    if (!Holds(offset, width))
        return BadAddress;
    for (std::size_t i = 0; i < width; ++i)
        FRegisters[static_cast<std::size_t>(offset) + i] = static_cast<uint8_t>(value >> (8 * i));
    return Success;
}

} // namespace hwlink
