#pragma once
// Waits that follow the work: the thread's messages are handled until a condition holds, with a
// bound far beyond what the work takes, so that a test that fails ends instead of hanging.

#include <functional>

// Handles messages until done() holds; false when it still does not after the bound.
bool PumpUntil(const std::function<bool()>& done);

// Handles every message pending now.
void PumpPending();
