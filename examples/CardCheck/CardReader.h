#pragma once
// What CardCheck asks of the driver library, through the run-time binding: a line for each
// card it serves, and the A/D inputs of the first MX-4820. Every call first binds the library
// if that has not happened; without a complete library the cards are simply not there.

#include <cstdint>
#include <optional>
#include <string>

namespace cardcheck {

// The A/D data register of input channel N is the 16-bit word at this offset + 2N from the
// card's base address; it holds the latest conversion.
constexpr int32_t FirstInputRegister = 32;
constexpr int InputChannels = 16;

// "Card 2: PCI device 0x7E21, MX-4820"; a card that does not answer says so.
std::string DescribeCard(int32_t card);
// The driver's number of the first MX-4820 it serves; none without a library or such a card.
std::optional<int32_t> FirstMX4820();
// Reads the channel's A/D data register; nothing when the card does not answer.
std::optional<uint16_t> ReadInput(int32_t card, uint8_t channel);

} // namespace cardcheck
