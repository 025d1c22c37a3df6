// The library's exports, each a call on the one simulated driver that the library's loading sets up.
// Every call is traced with its value arguments; pointers, and the reserved arguments of QueryCardInfo,
// are left out of the trace since their values mean nothing to a reader of it.

#include "hwlink/SimDriver.h"

#include "driverlink/HwLink.h"

using hwlink::TSimDriver;

namespace {

// Built when the library is loaded, so the environment is read exactly once.
TSimDriver Driver{hwlink::TSimConfig::FromEnvironment()};

} // namespace

// The session returned by Enter is a temporary that lives until the end of the full expression, so
// the lock is held while the result is computed and released before the caller goes on. The other
// exports rely on the same.
int32_t GetNumCards() {
    return Driver.Enter(__func__, {})->CardCount();
}

// A null deviceId gives BadArgument, but only for an existing card; otherwise NoSuchCard comes
// first.
int32_t QueryCardInfo(int32_t card, uint32_t* deviceId, int32_t, int32_t, int32_t) {
    return Driver.Enter(__func__, {card})->QueryDeviceId(card, deviceId);
}

int32_t QueryBARBase(int32_t card, int32_t bar, uint32_t* base) {
    return Driver.Enter(__func__, {card, bar})->QueryBarBase(card, bar, base);
}

// The timeout is traced but not passed on, so no value of it, 0 or negative included, changes the
// result.
int32_t WaitForIRQ(int32_t card, int32_t timeoutMs) {
    return Driver.Enter(__func__, {card, timeoutMs})->WaitForInterrupt(card);
}

// Acts as WaitForIRQ does; only the name in the trace tells the two apart.
int32_t COSWaitForIRQ(int32_t card, int32_t timeoutMs) {
    return Driver.Enter(__func__, {card, timeoutMs})->WaitForInterrupt(card);
}

int32_t WDGHandleIRQ(int32_t card) {
    return Driver.Enter(__func__, {card})->CheckCard(card);
}

// No wait can be pending here, since WaitForInterrupt returns at once, so there is only the card
// number to check.
int32_t AbortRequest(int32_t card) {
    return Driver.Enter(__func__, {card})->CheckCard(card);
}

// The card stays usable afterwards and keeps its registers and its watchdog state.
int32_t CloseCard(int32_t card) {
    return Driver.Enter(__func__, {card})->CheckCard(card);
}

// Leaves the watchdog stopped even when it was running; the registers are not touched.
int32_t WDGInit(int32_t card) {
    return Driver.Enter(__func__, {card})->SetWatchdogRunning(card, false);
}

// The duration is checked but not stored: 0 gives BadArgument, 1 gives Success, and no later call
// depends on it.
int32_t WDGSetTimeout(int32_t card, int32_t milliseconds) {
    return Driver.Enter(__func__, {card, milliseconds})->CheckDuration(card, milliseconds);
}

int32_t WDGSetResetDuration(int32_t card, int32_t milliseconds) {
    return Driver.Enter(__func__, {card, milliseconds})->CheckDuration(card, milliseconds);
}

// Succeeds whether or not the watchdog is running, and changes nothing.
int32_t WDGPet(int32_t card) {
    return Driver.Enter(__func__, {card})->CheckCard(card);
}

// An existing card reports the constant 350, which is 35.0 degrees.
int32_t WDGReadTemp(int32_t card, int32_t* tenthsCelsius) {
    return Driver.Enter(__func__, {card})->ReadTemperature(card, tenthsCelsius);
}

int32_t WDGReadStatus(int32_t card, uint32_t* status) {
    return Driver.Enter(__func__, {card})->ReadWatchdogStatus(card, status);
}

// Needs no earlier WDGInit or WDGSetTimeout, and starting a running watchdog succeeds again.
int32_t WDGStart(int32_t card) {
    return Driver.Enter(__func__, {card})->SetWatchdogRunning(card, true);
}

int32_t WDGStop(int32_t card) {
    return Driver.Enter(__func__, {card})->SetWatchdogRunning(card, false);
}

int32_t EmergencyReboot(int32_t card) {
    return Driver.Enter(__func__, {card})->Reboot(card);
}

// The type of the value pointer selects the width of the read, here one byte.
int32_t InPortB(int32_t port, uint8_t* value) {
    return Driver.Enter(__func__, {port})->ReadPort(port, value);
}

// Only the low byte is written, while the trace shows the whole argument: 511 is traced as 511 and
// stores 0xFF.
int32_t OutPortB(int32_t port, int32_t value) {
    return Driver.Enter(__func__, {port, value})->WritePort(port, 1, value);
}

int32_t InPort(int32_t port, uint16_t* value) {
    return Driver.Enter(__func__, {port})->ReadPort(port, value);
}

// Value 0x1234 puts 0x34 at port and 0x12 at the port after it.
int32_t OutPort(int32_t port, int32_t value) {
    return Driver.Enter(__func__, {port, value})->WritePort(port, 2, value);
}

// The 32 bits are reinterpreted as signed, so a register full of ones reads as -1.
int32_t InPortL(int32_t port, int32_t* value) {
    return Driver.Enter(__func__, {port})->ReadPort(port, value);
}

int32_t OutPortL(int32_t port, int32_t value) {
    return Driver.Enter(__func__, {port, value})->WritePort(port, 4, value);
}

int32_t InPortDWord(int32_t port, uint32_t* value) {
    return Driver.Enter(__func__, {port})->ReadPort(port, value);
}

// Being unsigned, the value is traced as such: 0xFFFFFFFF appears as 4294967295, where OutPortL
// traces the same bits as -1.
int32_t OutPortDWord(int32_t port, uint32_t value) {
    return Driver.Enter(__func__, {port, value})->WritePort(port, 4, value);
}

// The offset counts from the start of the card's window, so card 1 with offset 5 is the register
// that InPortB reads at port 0xC105.
int32_t RelInPortB(int32_t card, int32_t offset, uint8_t* value) {
    return Driver.Enter(__func__, {card, offset})->ReadRegister(card, offset, value);
}

int32_t RelOutPortB(int32_t card, int32_t offset, int32_t value) {
    return Driver.Enter(__func__, {card, offset, value})->WriteRegister(card, offset, 1, value);
}

// Alignment is not required: offset 1 works, but offset 255 gives BadAddress because the second
// byte would lie outside.
int32_t RelInPort(int32_t card, int32_t offset, uint16_t* value) {
    return Driver.Enter(__func__, {card, offset})->ReadRegister(card, offset, value);
}

int32_t RelOutPort(int32_t card, int32_t offset, int32_t value) {
    return Driver.Enter(__func__, {card, offset, value})->WriteRegister(card, offset, 2, value);
}

int32_t RelInPortL(int32_t card, int32_t offset, int32_t* value) {
    return Driver.Enter(__func__, {card, offset})->ReadRegister(card, offset, value);
}

int32_t RelOutPortL(int32_t card, int32_t offset, int32_t value) {
    return Driver.Enter(__func__, {card, offset, value})->WriteRegister(card, offset, 4, value);
}

int32_t RelInPortDWord(int32_t card, int32_t offset, uint32_t* value) {
    return Driver.Enter(__func__, {card, offset})->ReadRegister(card, offset, value);
}

int32_t RelOutPortDWord(int32_t card, int32_t offset, uint32_t value) {
    return Driver.Enter(__func__, {card, offset, value})->WriteRegister(card, offset, 4, value);
}
