/*
 * Answers every card operation by card number or by I/O port. A port is first split into a card
 * and an offset, then takes the same path as a register access by card number. Find is the one
 * gate to the cards, so a bad card number is refused before any other argument is looked at. Reads
 * that fill a caller's variable end in Deliver, which tests the pointer last.
 */
#include "hwlink/CardRack.h"

namespace hwlink {

// A card's position in the list of identifiers becomes its card number.
TCardRack::TCardRack(const std::vector<uint32_t>& deviceIds) : FCards(deviceIds.begin(), deviceIds.end()) {}

const TSimulatedCard* TCardRack::Find(int32_t card) const {
    // The test for a negative number has to come before the cast, which would turn -1 into a huge
    // index.
    return card >= 0 && card < CardCount() ? &FCards[static_cast<std::size_t>(card)] : nullptr;
}

TSimulatedCard* TCardRack::Find(int32_t card) {
    return card >= 0 && card < CardCount() ? &FCards[static_cast<std::size_t>(card)] : nullptr;
}

bool TCardRack::Decode(int32_t port, int32_t& card, int32_t& offset) const {
    if (port < IoBase)
        return false;
    // Port 0xC105 lies 261 ports above IoBase, which gives card 1 and offset 5.
    card = (port - IoBase) / TSimulatedCard::RegisterSpaceSize;
    offset = (port - IoBase) % TSimulatedCard::RegisterSpaceSize;
    // There is no upper limit on port here: one past the last window yields a card number that
    // Find refuses.
    return Find(card) != nullptr;
}

int32_t TCardRack::CheckCard(int32_t card) const {
    return Find(card) ? Success : NoSuchCard;
}

int32_t TCardRack::WaitForInterrupt(int32_t card) const {
    return Find(card) ? Timeout : NoSuchCard;
}

int32_t TCardRack::CheckDuration(int32_t card, int32_t milliseconds) const {
    if (!Find(card))
        return NoSuchCard;
    return milliseconds > 0 ? Success : BadArgument;
}

int32_t TCardRack::Reboot(int32_t card) const {
    return Find(card) ? NotSupported : NoSuchCard;
}

int32_t TCardRack::SetWatchdogRunning(int32_t card, bool running) {
    TSimulatedCard* target = Find(card);
    if (!target)
        return NoSuchCard;
    target->SetWatchdogRunning(running);
    return Success;
}

int32_t TCardRack::QueryDeviceId(int32_t card, uint32_t* deviceId) const {
    const TSimulatedCard* target = Find(card);
    return target ? Deliver(Success, target->DeviceId(), deviceId) : NoSuchCard;
}

int32_t TCardRack::QueryBarBase(int32_t card, int32_t bar, uint32_t* base) const {
    if (!Find(card))
        return NoSuchCard;
    if (bar != 0)
        return BadArgument;
    // Card 2 reports 0xC000 + 2 * 256 = 0xC200, the inverse of what Decode computes.
    return Deliver(Success, static_cast<uint32_t>(IoBase + card * TSimulatedCard::RegisterSpaceSize), base);
}

int32_t TCardRack::ReadWatchdogStatus(int32_t card, uint32_t* status) const {
    const TSimulatedCard* target = Find(card);
    return target ? Deliver(Success, target->WatchdogRunning() ? WatchdogRunning : 0u, status) : NoSuchCard;
}

int32_t TCardRack::ReadTemperature(int32_t card, int32_t* tenthsCelsius) const {
    return Find(card) ? Deliver(Success, TemperatureTenths, tenthsCelsius) : NoSuchCard;
}

int32_t TCardRack::RegisterRead(int32_t card, int32_t offset, std::size_t width, uint32_t& value) const {
    const TSimulatedCard* target = Find(card);
    return target ? target->Read(offset, width, value) : NoSuchCard;
}

int32_t TCardRack::WriteRegister(int32_t card, int32_t offset, std::size_t width, uint32_t value) {
    TSimulatedCard* target = Find(card);
    return target ? target->Write(offset, width, value) : NoSuchCard;
}

int32_t TCardRack::PortRead(int32_t port, std::size_t width, uint32_t& value) const {
    int32_t card = 0;
    int32_t offset = 0;
    // An access that starts in one window cannot run into the next: four bytes at port 0xC0FE have
    // offset 254, and the card refuses them with BadAddress.
    return Decode(port, card, offset) ? RegisterRead(card, offset, width, value) : BadAddress;
}

int32_t TCardRack::WritePort(int32_t port, std::size_t width, uint32_t value) {
    int32_t card = 0;
    int32_t offset = 0;
    return Decode(port, card, offset) ? WriteRegister(card, offset, width, value) : BadAddress;
}

} // namespace hwlink
