#include "Pump.h"

#include "ui/core/Application.h"

#include <windows.h>

namespace {

// Rounds of waiting for a message, each ended by one or by the wait's end.
constexpr int Rounds = 400;
constexpr DWORD RoundMs = 50;

} // namespace

bool PumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < Rounds; ++round) {
        PumpPending();
        if (done())
            return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, RoundMs, QS_ALLINPUT);
    }
    PumpPending();
    return done();
}

void PumpPending() {
    ui::Application->ProcessMessages();
}
