#include "SimDriver.h"

namespace hwlink {

SimDriver::SimDriver(const SimConfig& config) : FTrace(config.TracePath()), FRack(config.DeviceIds()) {}

SimDriver::Session SimDriver::Enter(std::string_view name, std::initializer_list<int64_t> arguments) {
    Session session(FMutex, FRack);
    FTrace.Write(name, arguments);
    return session;
}

} // namespace hwlink
