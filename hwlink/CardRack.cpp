#include "CardRack.h"

namespace hwlink {

CardRack::CardRack(const std::vector<uint32_t>& deviceIds) : FCards(deviceIds.begin(), deviceIds.end()) {}

const SimulatedCard* CardRack::Find(int32_t card) const {
    return card >= 0 && card < CardCount() ? &FCards[static_cast<std::size_t>(card)] : nullptr;
}

SimulatedCard* CardRack::Find(int32_t card) {
    return card >= 0 && card < CardCount() ? &FCards[static_cast<std::size_t>(card)] : nullptr;
}

bool CardRack::Decode(int32_t port, int32_t& card, int32_t& offset) const {
    if (port < IoBase) {
        return false;
    }
    card = (port - IoBase) / SimulatedCard::RegisterSpaceSize;
    offset = (port - IoBase) % SimulatedCard::RegisterSpaceSize;
    return Find(card) != nullptr;
}

int32_t CardRack::CheckCard(int32_t card) const {
    return Find(card) ? Success : NoSuchCard;
}

int32_t CardRack::WaitForInterrupt(int32_t card) const {
    return Find(card) ? Timeout : NoSuchCard;
}

int32_t CardRack::CheckDuration(int32_t card, int32_t milliseconds) const {
    if (!Find(card)) {
        return NoSuchCard;
    }
    return milliseconds > 0 ? Success : BadArgument;
}

int32_t CardRack::Reboot(int32_t card) const {
    return Find(card) ? NotSupported : NoSuchCard;
}

int32_t CardRack::SetWatchdogRunning(int32_t card, bool running) {
    SimulatedCard* target = Find(card);
    if (!target) {
        return NoSuchCard;
    }
    target->SetWatchdogRunning(running);
    return Success;
}

int32_t CardRack::QueryDeviceId(int32_t card, uint32_t* deviceId) const {
    const SimulatedCard* target = Find(card);
    return target ? Deliver(Success, target->DeviceId(), deviceId) : NoSuchCard;
}

int32_t CardRack::QueryBarBase(int32_t card, int32_t bar, uint32_t* base) const {
    if (!Find(card)) {
        return NoSuchCard;
    }
    if (bar != 0) {
        return BadArgument;
    }
    return Deliver(Success, static_cast<uint32_t>(IoBase + card * SimulatedCard::RegisterSpaceSize), base);
}

int32_t CardRack::ReadWatchdogStatus(int32_t card, uint32_t* status) const {
    const SimulatedCard* target = Find(card);
    return target ? Deliver(Success, target->WatchdogRunning() ? WatchdogRunning : 0u, status) : NoSuchCard;
}

int32_t CardRack::ReadTemperature(int32_t card, int32_t* tenthsCelsius) const {
    return Find(card) ? Deliver(Success, TemperatureTenths, tenthsCelsius) : NoSuchCard;
}

int32_t CardRack::RegisterRead(int32_t card, int32_t offset, std::size_t width, uint32_t& value) const {
    const SimulatedCard* target = Find(card);
    return target ? target->Read(offset, width, value) : NoSuchCard;
}

int32_t CardRack::WriteRegister(int32_t card, int32_t offset, std::size_t width, uint32_t value) {
    SimulatedCard* target = Find(card);
    return target ? target->Write(offset, width, value) : NoSuchCard;
}

int32_t CardRack::PortRead(int32_t port, std::size_t width, uint32_t& value) const {
    int32_t card = 0;
    int32_t offset = 0;
    return Decode(port, card, offset) ? RegisterRead(card, offset, width, value) : BadAddress;
}

int32_t CardRack::WritePort(int32_t port, std::size_t width, uint32_t value) {
    int32_t card = 0;
    int32_t offset = 0;
    return Decode(port, card, offset) ? WriteRegister(card, offset, width, value) : BadAddress;
}

} // namespace hwlink
