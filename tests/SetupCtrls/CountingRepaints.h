#pragma once

#include "ui/core/Object.h"

#include <string>

// A control of class C that counts the repaints it asks for.
template <class C> class TCountingRepaints : public C {
public:
    using C::C;
    UI_CLASS(TCountingRepaints, C)
    void Invalidate() override {
        ++Repaints;
        C::Invalidate();
    }
    int Repaints = 0;
};
