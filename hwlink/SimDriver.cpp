/*
 * Builds the trace and the cards from one configuration, then lends the cards out call by call
 * under the lock.
 */
#include "hwlink/SimDriver.h"

namespace hwlink {

TSimDriver::TSimDriver(const TSimConfig& config) : FTrace(config.TracePath()), FRack(config.DeviceIds()) {}

TSimDriver::TSession TSimDriver::Enter(std::string_view name, std::initializer_list<int64_t> arguments) {
    TSession session(FMutex, FRack);
    FTrace.Write(name, arguments);
    return session;
}

} // namespace hwlink
