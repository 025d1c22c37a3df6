#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hwlink {

// One simulated card: its device identifier, its register space and its watchdog's state.
// Registers start at zero and keep what was written; nothing on the card changes them by itself.
class TSimulatedCard {
public:
    static constexpr int32_t RegisterSpaceSize = 256;

    explicit TSimulatedCard(uint32_t deviceId) : FDeviceId(deviceId) {}

    uint32_t DeviceId() const { return FDeviceId; }

    // Reads width bytes, little-endian, from the register at offset. BadAddress, with value untouched,
    // when the register does not lie wholly inside the register space.
    int32_t Read(int32_t offset, std::size_t width, uint32_t& value) const;

    // Writes the low width bytes of value, little-endian, to the register at offset. BadAddress, with
    // nothing written, when the register does not lie wholly inside the register space.
    int32_t Write(int32_t offset, std::size_t width, uint32_t value);

    bool WatchdogRunning() const { return FWatchdogRunning; }
    void SetWatchdogRunning(bool running) { FWatchdogRunning = running; }

private:
    static bool Holds(int32_t offset, std::size_t width);

    uint32_t FDeviceId;
    std::array<uint8_t, RegisterSpaceSize> FRegisters{};
    bool FWatchdogRunning = false;
};

} // namespace hwlink
