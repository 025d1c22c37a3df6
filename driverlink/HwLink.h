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
// each with 256 bytes of registers that are zero when the library loads, except the A/D data registers of
// a simulated MX-4820, which hold fixed inputs (hwlink/SimulatedCard.h). Where it departs from real
// hardware, the notes at the exports (HwLinkExports.def) say so after "Stand-in:".

#include <array>
#include <cstdint>

namespace hwlink {

// PCI device identifier of the MX-4820.
inline constexpr uint32_t MX4820DeviceId = 0x7E21;
// The MX-4820's A/D data registers: the 16-bit word at this offset + 2N from the card's base address
// holds the latest conversion of input channel N.
inline constexpr int32_t MX4820FirstInputRegister = 32;
inline constexpr int MX4820InputChannels = 16;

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

// How the exports are called: as the plain C functions that they are. A 32-bit Windows program knows
// several conventions, so there the declarations, and through them the pointer types, name this one;
// elsewhere there is only one. On Windows the library's export table decides what is visible; elsewhere
// the exports must stay visible from programs and libraries built with hidden default visibility.
#ifdef _WIN32
#define HWLINK_CALL __cdecl
#else
#define HWLINK_CALL
#pragma GCC visibility push(default)
#endif
extern "C" {
#define HWLINK_EXPORT(name, parameters) int32_t HWLINK_CALL name parameters;
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT
} // extern "C"
#ifndef _WIN32
#pragma GCC visibility pop
#endif

// Pointer types of the exports, for binding them at run time: TGetNumCards and so on.
#define HWLINK_EXPORT(name, parameters) using T##name = decltype(&name);
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT

namespace hwlink {

// The names of the exports, in the order in which a run-time binding looks them up.
inline constexpr std::array ExportNames = {
#define HWLINK_EXPORT(name, parameters) #name,
#include "driverlink/HwLinkExports.def"
#undef HWLINK_EXPORT
};
static_assert(ExportNames.size() == 33);

} // namespace hwlink
