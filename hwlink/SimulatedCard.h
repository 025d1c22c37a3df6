#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hwlink {

// One simulated card: its device identifier, its register space and its watchdog's state.
// Registers start at zero and keep what was written; nothing on the card changes them by itself.
// An MX-4820 starts with a test signal on every A/D input, so that a program that reads them has
// something to show: input N holds N × 0x1111, a staircase from 0x0000 to 0xFFFF over the 16
// channels that touches both ends of any range.
class TSimulatedCard {
public:
    static constexpr int32_t RegisterSpaceSize = 256;
    static constexpr uint16_t InputStep = 0x1111;

    explicit TSimulatedCard(uint32_t deviceId);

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
