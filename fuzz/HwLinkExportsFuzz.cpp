// Calls the stand-in driver library's exports in any order with any arguments, as a program
// linked against it would, and checks that every call outside the cards, their registers or
// their I/O windows is refused with the documented result. Run with any HWLINK_SIM_CARDS.

#include "driverlink/HwLink.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace {

using namespace hwlink;

constexpr int32_t RegisterSpace = 256;
constexpr int32_t IoBase = 0xC000;
// A result that no export may give.
constexpr int32_t Wrong = INT32_MIN;

int32_t CardCount() {
    static const int32_t count = GetNumCards();
    return count;
}

// What a call addresses, which decides the result that an address outside the cards must get.
enum class Target { Nothing, Card, Register, Port };

struct Call {
    int32_t First = 0;  // card or port
    int32_t Offset = 0; // register offset
    int32_t Value = 0;
    bool ResultPointer = true;
};

struct Export {
    Target Addresses;
    int32_t Width; // of the register or port, in bytes
    std::function<int32_t(const Call&)> Invoke;
};

// A read export of a register (card, offset, *value) or a port (port, *value).
template <class T> Export RegisterRead(int32_t (*read)(int32_t, int32_t, T*)) {
    return {Target::Register, sizeof(T), [read](const Call& c) {
                T value{};
                return read(c.First, c.Offset, c.ResultPointer ? &value : nullptr);
            }};
}
template <class T> Export PortRead(int32_t (*read)(int32_t, T*)) {
    return {Target::Port, sizeof(T), [read](const Call& c) {
                T value{};
                return read(c.First, c.ResultPointer ? &value : nullptr);
            }};
}
template <class T> Export RegisterWrite(int32_t (*write)(int32_t, int32_t, T), int32_t width) {
    return {Target::Register, width, [write](const Call& c) {
                return write(c.First, c.Offset, static_cast<T>(c.Value));
            }};
}
template <class T> Export PortWrite(int32_t (*write)(int32_t, T), int32_t width) {
    return {Target::Port, width, [write](const Call& c) {
                return write(c.First, static_cast<T>(c.Value));
            }};
}
// A card operation whose only address is the card (card[, a number][, *result]).
Export OnCard(std::function<int32_t(const Call&)> invoke) {
    return {Target::Card, 0, std::move(invoke)};
}

const std::vector<Export>& Exports() {
    static const std::vector<Export> exports = {
        // The count stays what it was when the library was loaded.
        {Target::Nothing, 0,
         [](const Call&) {
             return GetNumCards() == CardCount() ? Success : Wrong;
         }},
        OnCard([](const Call& c) {
            uint32_t id = 0;
            return QueryCardInfo(c.First, c.ResultPointer ? &id : nullptr, 0, 0, 0);
        }),
        OnCard([](const Call& c) {
            uint32_t base = 0;
            return QueryBARBase(c.First, c.Value, c.ResultPointer ? &base : nullptr);
        }),
        OnCard([](const Call& c) { return WaitForIRQ(c.First, c.Value); }),
        OnCard([](const Call& c) { return COSWaitForIRQ(c.First, c.Value); }),
        OnCard([](const Call& c) { return WDGHandleIRQ(c.First); }),
        OnCard([](const Call& c) { return AbortRequest(c.First); }),
        OnCard([](const Call& c) { return CloseCard(c.First); }),
        OnCard([](const Call& c) { return WDGInit(c.First); }),
        OnCard([](const Call& c) { return WDGSetTimeout(c.First, c.Value); }),
        OnCard([](const Call& c) { return WDGSetResetDuration(c.First, c.Value); }),
        OnCard([](const Call& c) { return WDGPet(c.First); }),
        OnCard([](const Call& c) {
            int32_t tenths = 0;
            return WDGReadTemp(c.First, c.ResultPointer ? &tenths : nullptr);
        }),
        OnCard([](const Call& c) {
            uint32_t status = 0;
            return WDGReadStatus(c.First, c.ResultPointer ? &status : nullptr);
        }),
        OnCard([](const Call& c) { return WDGStart(c.First); }),
        OnCard([](const Call& c) { return WDGStop(c.First); }),
        OnCard([](const Call& c) { return EmergencyReboot(c.First); }),
        PortRead(&InPortB),
        PortWrite(&OutPortB, 1),
        PortRead(&InPort),
        PortWrite(&OutPort, 2),
        PortRead(&InPortL),
        PortWrite(&OutPortL, 4),
        PortRead(&InPortDWord),
        PortWrite(&OutPortDWord, 4),
        RegisterRead(&RelInPortB),
        RegisterWrite(&RelOutPortB, 1),
        RegisterRead(&RelInPort),
        RegisterWrite(&RelOutPort, 2),
        RegisterRead(&RelInPortL),
        RegisterWrite(&RelOutPortL, 4),
        RegisterRead(&RelInPortDWord),
        RegisterWrite(&RelOutPortDWord, 4),
    };
    return exports;
}

bool Holds(int64_t offset, int32_t width) {
    return offset >= 0 && offset + width <= RegisterSpace;
}

// The result that the address alone decides, or Success when the address is good.
int32_t AddressResult(const Export& e, const Call& c, int32_t cards) {
    const bool cardExists = c.First >= 0 && c.First < cards;
    switch (e.Addresses) {
    case Target::Nothing:
        return Success;
    case Target::Card:
        return cardExists ? Success : NoSuchCard;
    case Target::Register:
        return !cardExists ? NoSuchCard : Holds(c.Offset, e.Width) ? Success : BadAddress;
    case Target::Port: {
        const int64_t relative = int64_t{c.First} - IoBase;
        const bool decoded = relative >= 0 && relative / RegisterSpace < cards;
        return decoded && Holds(relative % RegisterSpace, e.Width) ? Success : BadAddress;
    }
    }
    return Success;
}

} // namespace

// Every export is called: one added to the library needs its entry above.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (Exports().size() != ExportNames.size())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int32_t cards = CardCount();
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const Export& e = Exports()[input.ConsumeIntegralInRange<size_t>(0, Exports().size() - 1)];
        Call call;
        // Mostly near the cards and their registers, where the boundaries are.
        call.First = input.ConsumeBool() ? input.ConsumeIntegral<int32_t>()
                     : e.Addresses == Target::Port
                         ? IoBase + input.ConsumeIntegralInRange<int32_t>(-8, cards * RegisterSpace + 8)
                         : input.ConsumeIntegralInRange<int32_t>(-2, cards + 1);
        call.Offset = input.ConsumeBool() ? input.ConsumeIntegral<int32_t>()
                                          : input.ConsumeIntegralInRange<int32_t>(-4, RegisterSpace + 4);
        call.Value = input.ConsumeIntegral<int32_t>();
        call.ResultPointer = input.ConsumeBool();
        const int32_t result = e.Invoke(call);
        const int32_t expected = AddressResult(e, call, cards);
        // A good address may still fail for another reason (a null pointer, an unknown BAR).
        if (expected != Success ? result != expected : result > Success || result < NotSupported)
            std::abort();
    }
    return 0;
}
