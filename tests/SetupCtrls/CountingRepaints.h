#pragma once

#include <string>

// A control of class C that counts the repaints it asks for.
template <class C> class TCountingRepaints : public C {
public:
    using C::C;
    std::string ClassName() const override { return "TCountingRepaints"; }
    void Invalidate() override {
        ++Repaints;
        C::Invalidate();
    }
    int Repaints = 0;
};
