#pragma once

#include "hwlink/SimulatedCard.h"

#include "driverlink/HwLink.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hwlink {

// The simulated cards in library order, and every operation of the library on them by card number or
// by I/O port. Card i decodes the I/O window of RegisterSpaceSize ports from IoBase + i * RegisterSpaceSize,
// which QueryBarBase reports as its BAR 0. Not locked: TSimDriver serialises the calls.
class TCardRack {
public:
    static constexpr int32_t IoBase = 0xC000;
    static constexpr uint32_t TemperatureTenths = 350;

    explicit TCardRack(const std::vector<uint32_t>& deviceIds);

    int32_t CardCount() const { return static_cast<int32_t>(FCards.size()); }

    // Success for an existing card, else NoSuchCard: all that the operations without simulated effect do.
    int32_t CheckCard(int32_t card) const;
    // NoSuchCard, or Timeout at once, since a simulated card raises no interrupt.
    int32_t WaitForInterrupt(int32_t card) const;
    // NoSuchCard, BadArgument for a duration of 0 or less, else Success.
    int32_t CheckDuration(int32_t card, int32_t milliseconds) const;
    // NoSuchCard, or NotSupported: the stand-in never resets the computer.
    int32_t Reboot(int32_t card) const;
    int32_t SetWatchdogRunning(int32_t card, bool running);

    int32_t QueryDeviceId(int32_t card, uint32_t* deviceId) const;
    int32_t QueryBarBase(int32_t card, int32_t bar, uint32_t* base) const;
    int32_t ReadWatchdogStatus(int32_t card, uint32_t* status) const;
    int32_t ReadTemperature(int32_t card, int32_t* tenthsCelsius) const;

    // Reads a register as wide as *value; see HwLink.h for the errors.
    template <typename T> int32_t ReadRegister(int32_t card, int32_t offset, T* value) const {
        uint32_t raw = 0;
        const int32_t result = RegisterRead(card, offset, sizeof(T), raw);
        return Deliver(result, raw, value);
    }
    template <typename T> int32_t ReadPort(int32_t port, T* value) const {
        uint32_t raw = 0;
        const int32_t result = PortRead(port, sizeof(T), raw);
        return Deliver(result, raw, value);
    }
    // Writes the low width bytes of value.
    int32_t WriteRegister(int32_t card, int32_t offset, std::size_t width, uint32_t value);
    int32_t WritePort(int32_t port, std::size_t width, uint32_t value);

private:
    // Hands a read value to the caller's variable, converted to its type, only when the read succeeded.
    template <typename T> static int32_t Deliver(int32_t result, uint32_t raw, T* value) {
        if (result != Success)
            return result;
        if (value == nullptr)
            return BadArgument;
        *value = static_cast<T>(raw);
        return Success;
    }

    const TSimulatedCard* Find(int32_t card) const;
    TSimulatedCard* Find(int32_t card);
    // Finds the card whose I/O window holds port, and the port's offset in that window.
    bool Decode(int32_t port, int32_t& card, int32_t& offset) const;

    int32_t RegisterRead(int32_t card, int32_t offset, std::size_t width, uint32_t& value) const;
    int32_t PortRead(int32_t port, std::size_t width, uint32_t& value) const;

    std::vector<TSimulatedCard> FCards;
};

} // namespace hwlink
