#pragma once

// The exports of the card maker's driver library HWLINK, the only way our programs reach an MX-4820.
//
// Every export returns a signed 32-bit result: GetNumCards the card count, all others one of the result
// codes below. Arguments are 32-bit values; results that a call hands back (device identifier, base
// address, register contents, watchdog readings) go through a pointer to a variable of the caller.
//
// Cards are numbered from 0 to GetNumCards() - 1 in the library's order. Card operations address a
// card's registers by byte offset from the card's base address ("Rel" operations); the port operations
// address the I/O space directly, where each card decodes the window that QueryBARBase reports.
// Widths: B is 8 bits, the plain name 16 bits, L and DWord 32 bits (L signed, DWord unsigned); multi-byte
// registers are little-endian. A write of a narrower register takes the low bits of the value and ignores
// the rest.
//
// Our stand-in library (hwlink/) serves simulated cards, as its environment lists them (hwlink/SimConfig.h),
// each with 256 bytes of registers that are zero when the library loads. Where it departs from real
// hardware, the notes below say so after "Stand-in:".

#include <array>
#include <cstdint>

namespace hwlink {

// PCI device identifier of the MX-4820.
inline constexpr uint32_t MX4820DeviceId = 0x7E21;

// Result codes.
inline constexpr int32_t Success = 0;
// The card number lies outside 0 .. GetNumCards() - 1.
inline constexpr int32_t NoSuchCard = -1;
// No register of the access's width lies wholly at that register offset or I/O port.
inline constexpr int32_t BadAddress = -2;
// A result pointer is null, a BAR number unknown or a duration not positive.
inline constexpr int32_t BadArgument = -3;
// A wait ended without an interrupt.
inline constexpr int32_t Timeout = -4;
// The card or the library does not offer the operation.
inline constexpr int32_t NotSupported = -5;

// Bits of the watchdog status that WDGReadStatus reports.
inline constexpr uint32_t WatchdogRunning = 0x1;

} // namespace hwlink

// The exports must stay visible from programs and libraries built with hidden default visibility.
// The stand-in's build takes its list of exports from the declarations below, each of which therefore
// starts a line with "int32_t Name(".
#pragma GCC visibility push(default)
extern "C" {

// Number of cards that the library serves; 0 or less means none.
int32_t GetNumCards();

// Stores the card's PCI device identifier in *deviceId. The three reserved arguments are passed as zero.
// Errors: NoSuchCard, BadArgument (deviceId null); *deviceId is then left as it was.
int32_t QueryCardInfo(int32_t card, uint32_t* deviceId, int32_t reserved1, int32_t reserved2,
                      int32_t reserved3);

// Stores in *base the base address of the card's base address register bar (0 to 5).
// Errors: NoSuchCard, BadArgument (bar that the card does not implement, or base null).
// Stand-in: each card implements only BAR 0, the I/O window of its registers, so that
// InPortB(base + offset) reads the same register as RelInPortB(card, offset).
int32_t QueryBARBase(int32_t card, int32_t bar, uint32_t* base);

// Waits for an interrupt of the card for at most timeoutMs milliseconds (0 polls, a negative value waits
// without limit). Success when an interrupt came; Timeout when the time ran out or AbortRequest ended
// the wait. Errors: NoSuchCard.
// Stand-in: the simulated cards raise no interrupt, so it returns Timeout at once and never waits.
int32_t WaitForIRQ(int32_t card, int32_t timeoutMs);

// As WaitForIRQ, for the card's change-of-state interrupt of its digital inputs; the new state is read
// from the card's registers afterwards. Stand-in: returns Timeout at once.
int32_t COSWaitForIRQ(int32_t card, int32_t timeoutMs);

// Acknowledges the card's watchdog interrupt so that the card may raise the next one.
// Errors: NoSuchCard. Stand-in: nothing is pending; returns Success.
int32_t WDGHandleIRQ(int32_t card);

// Ends a WaitForIRQ or COSWaitForIRQ that another thread is waiting in on the card.
// Errors: NoSuchCard. Stand-in: no wait ever blocks; returns Success.
int32_t AbortRequest(int32_t card);

// Releases what the library holds open for the card; the next operation on the card opens it again.
// Errors: NoSuchCard. Stand-in: holds nothing; returns Success and the card stays as it was.
int32_t CloseCard(int32_t card);

// Brings the card's watchdog to its initial state: stopped. Errors: NoSuchCard.
int32_t WDGInit(int32_t card);

// Sets the time in milliseconds after which a running watchdog that is not petted resets the computer.
// Errors: NoSuchCard, BadArgument (milliseconds 0 or less).
// Stand-in: the simulated watchdog never expires, so the time is checked and not kept.
int32_t WDGSetTimeout(int32_t card, int32_t milliseconds);

// Sets how long in milliseconds the watchdog holds the reset line when it expires.
// Errors: NoSuchCard, BadArgument (milliseconds 0 or less). Stand-in: checked and not kept.
int32_t WDGSetResetDuration(int32_t card, int32_t milliseconds);

// Restarts the watchdog's timeout. Errors: NoSuchCard.
int32_t WDGPet(int32_t card);

// Stores the board temperature in tenths of a degree Celsius in *tenthsCelsius.
// Errors: NoSuchCard, BadArgument (tenthsCelsius null). Stand-in: always 350 (35.0 degrees).
int32_t WDGReadTemp(int32_t card, int32_t* tenthsCelsius);

// Stores the watchdog status bits (hwlink::WatchdogRunning) in *status.
// Errors: NoSuchCard, BadArgument (status null).
int32_t WDGReadStatus(int32_t card, uint32_t* status);

// Starts the watchdog. Errors: NoSuchCard.
int32_t WDGStart(int32_t card);

// Stops the watchdog. Errors: NoSuchCard.
int32_t WDGStop(int32_t card);

// Makes the card's watchdog reset the computer at once. Errors: NoSuchCard, NotSupported.
// Stand-in: never resets anything; returns NotSupported for every existing card.
int32_t EmergencyReboot(int32_t card);

// Port operations: read into *value, or write value, at an absolute I/O port.
// Errors: BadAddress (no card decodes every byte of the access), BadArgument (value null for a read);
// a failed operation changes neither register nor *value.
int32_t InPortB(int32_t port, uint8_t* value);
int32_t OutPortB(int32_t port, int32_t value);
int32_t InPort(int32_t port, uint16_t* value);
int32_t OutPort(int32_t port, int32_t value);
int32_t InPortL(int32_t port, int32_t* value);
int32_t OutPortL(int32_t port, int32_t value);
int32_t InPortDWord(int32_t port, uint32_t* value);
int32_t OutPortDWord(int32_t port, uint32_t value);

// Card register operations: read into *value, or write value, at the byte offset from the card's base
// address. Errors: NoSuchCard, BadAddress (the register does not lie wholly inside the card's register
// space), BadArgument (value null for a read); a failed operation changes neither register nor *value.
int32_t RelInPortB(int32_t card, int32_t offset, uint8_t* value);
int32_t RelOutPortB(int32_t card, int32_t offset, int32_t value);
int32_t RelInPort(int32_t card, int32_t offset, uint16_t* value);
int32_t RelOutPort(int32_t card, int32_t offset, int32_t value);
int32_t RelInPortL(int32_t card, int32_t offset, int32_t* value);
int32_t RelOutPortL(int32_t card, int32_t offset, int32_t value);
int32_t RelInPortDWord(int32_t card, int32_t offset, uint32_t* value);
int32_t RelOutPortDWord(int32_t card, int32_t offset, uint32_t value);

} // extern "C"
#pragma GCC visibility pop

// Pointer types of the exports, for binding them at run time.
using TGetNumCards = decltype(&GetNumCards);
using TQueryCardInfo = decltype(&QueryCardInfo);
using TQueryBARBase = decltype(&QueryBARBase);
using TWaitForIRQ = decltype(&WaitForIRQ);
using TCOSWaitForIRQ = decltype(&COSWaitForIRQ);
using TWDGHandleIRQ = decltype(&WDGHandleIRQ);
using TAbortRequest = decltype(&AbortRequest);
using TCloseCard = decltype(&CloseCard);
using TWDGInit = decltype(&WDGInit);
using TWDGSetTimeout = decltype(&WDGSetTimeout);
using TWDGSetResetDuration = decltype(&WDGSetResetDuration);
using TWDGPet = decltype(&WDGPet);
using TWDGReadTemp = decltype(&WDGReadTemp);
using TWDGReadStatus = decltype(&WDGReadStatus);
using TWDGStart = decltype(&WDGStart);
using TWDGStop = decltype(&WDGStop);
using TEmergencyReboot = decltype(&EmergencyReboot);
using TInPortB = decltype(&InPortB);
using TOutPortB = decltype(&OutPortB);
using TInPort = decltype(&InPort);
using TOutPort = decltype(&OutPort);
using TInPortL = decltype(&InPortL);
using TOutPortL = decltype(&OutPortL);
using TInPortDWord = decltype(&InPortDWord);
using TOutPortDWord = decltype(&OutPortDWord);
using TRelInPortB = decltype(&RelInPortB);
using TRelOutPortB = decltype(&RelOutPortB);
using TRelInPort = decltype(&RelInPort);
using TRelOutPort = decltype(&RelOutPort);
using TRelInPortL = decltype(&RelInPortL);
using TRelOutPortL = decltype(&RelOutPortL);
using TRelInPortDWord = decltype(&RelInPortDWord);
using TRelOutPortDWord = decltype(&RelOutPortDWord);

namespace hwlink {

inline constexpr std::array<const char*, 33> ExportNames = {
    // The names of the exports, in the order in which a run-time binding looks them up.
    "GetNumCards",
    "QueryCardInfo",
    "QueryBARBase",
    "WaitForIRQ",
    "COSWaitForIRQ",
    "WDGHandleIRQ",
    "AbortRequest",
    "CloseCard",
    "WDGInit",
    "WDGSetTimeout",
    "WDGSetResetDuration",
    "WDGPet",
    "WDGReadTemp",
    "WDGReadStatus",
    "WDGStart",
    "WDGStop",
    "EmergencyReboot",
    "InPortB",
    "OutPortB",
    "InPort",
    "OutPort",
    "InPortL",
    "OutPortL",
    "InPortDWord",
    "OutPortDWord",
    "RelInPortB",
    "RelOutPortB",
    "RelInPort",
    "RelOutPort",
    "RelInPortL",
    "RelOutPortL",
    "RelInPortDWord",
    "RelOutPortDWord"};

} // namespace hwlink
