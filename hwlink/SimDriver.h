#pragma once

#include "hwlink/CallTrace.h"
#include "hwlink/CardRack.h"
#include "hwlink/SimConfig.h"

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string_view>

namespace hwlink {

// The stand-in's state: the cards and the trace, behind one mutex, so that callers on several threads
// see every call whole and the trace lists the calls in the order in which they acted.
class TSimDriver {
public:
    // One call in progress: holds the lock and gives access to the cards until it is destroyed.
    class TSession {
    public:
        TSession(std::mutex& mutex, TCardRack& rack) : FLock(mutex), FRack(rack) {}
        TCardRack* operator->() const { return &FRack; }

    private:
        std::unique_lock<std::mutex> FLock;
        TCardRack& FRack;
    };

    explicit TSimDriver(const TSimConfig& config);

    // Starts a call of the export name: locks, then traces the call with its value arguments.
    TSession Enter(std::string_view name, std::initializer_list<int64_t> arguments);

private:
    std::mutex FMutex;
    TCallTrace FTrace;
    TCardRack FRack;
};

} // namespace hwlink
