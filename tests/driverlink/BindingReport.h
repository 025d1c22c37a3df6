#pragma once
// What the binding probe (BindingProbe.cpp) reports, for the tests that run it.

#include "ChildProcess.h"

#include <string>
#include <vector>

// The names of all exports, in the order of the list.
extern const std::vector<std::string> AllExports;

// The probe's report after each of its two calls, which find the same libraries: whether the driver
// is available, the entry points still missing and what the bound GetNumCards answers ("none").
std::string Report(bool available, const std::vector<std::string>& missing, const std::string& cards);

// The probe ended by itself, reported what was expected and wrote nothing but its own lines on
// standard error: no message from the binding or the loader.
void ExpectReport(const ChildProcess& probe, const std::string& expected);
