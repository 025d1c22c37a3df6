#pragma once
// What CardCheck asks of the driver library, through the run-time binding: the device
// identifier of each card it serves, and the A/D inputs of an MX-4820. Every call first binds the
// library if that has not happened; without a complete library the cards are simply not there.

#include <cstdint>
#include <optional>
#include <string>

namespace cardcheck {

// The card's PCI device identifier; none when the card does not answer.
std::optional<uint32_t> QueryDeviceId(int32_t card);
// "Card 2: PCI device 0x7E21, MX-4820" for the card's identifier; a card without one does not answer.
std::string DescribeCard(int32_t card, std::optional<uint32_t> deviceId);
// Reads the channel's A/D data register; nothing when the card does not answer.
std::optional<uint16_t> ReadInput(int32_t card, uint8_t channel);

} // namespace cardcheck
