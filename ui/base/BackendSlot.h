#pragma once
// Where a part of the layer finds the backend that implements what it asks of the platform:
// ui::Start installs one before anything is made, and asking before then is an error of the
// program, not of the platform.

#include "ui/base/Exception.h"

#include <string>

namespace ui {

template <class TBackend> class TBackendSlot {
public:
    // what names the backend in the error: "core", "graphics", ...
    explicit constexpr TBackendSlot(const char* what) : FWhat(what) {}

    TBackend& Get() const {
        if (!FInstalled)
            throw EInvalidOperation(std::string("No ") + FWhat + " backend: ui::Start installs one");
        return *FInstalled;
    }
    bool Installed() const { return FInstalled != nullptr; }
    void Install(TBackend* backend) { FInstalled = backend; }

private:
    const char* FWhat;
    TBackend* FInstalled = nullptr;
};

} // namespace ui
