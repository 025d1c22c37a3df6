#pragma once

#include "CallTrace.h"
#include "CardRack.h"
#include "SimConfig.h"

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string_view>

namespace hwlink {

// The stand-in's state: the cards and the trace, behind one mutex, so that callers on several threads
// see every call whole and the trace lists the calls in the order in which they acted.
class SimDriver {
public:
    // One call in progress: holds the lock and gives access to the cards until it is destroyed.
    class Session {
    public:
        Session(std::mutex& mutex, CardRack& rack) : FLock(mutex), FRack(rack) {}
        CardRack* operator->() const { return &FRack; }

    private:
        std::unique_lock<std::mutex> FLock;
        CardRack& FRack;
    };

    explicit SimDriver(const SimConfig& config);

    // Starts a call of the export name: locks, then traces the call with its value arguments.
    Session Enter(std::string_view name, std::initializer_list<int64_t> arguments);

private:
    std::mutex FMutex;
    CallTrace FTrace;
    CardRack FRack;
};

} // namespace hwlink
