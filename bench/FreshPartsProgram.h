#pragma once
// A step that happens once in a program's life (a first paint, a first reading), measured on
// fresh parts made before each step, outside the measurement; the parts of the step before go
// first, so that their windows are gone.

#include "bench/PumpUntil.h"
#include "bench/StepBench.h"

#include <functional>
#include <memory>
#include <string>

namespace bench {

template <class TParts> class TFreshPartsProgram : public TStepProgram {
public:
    // make makes the parts; step does the work on them and says whether it shows, which the
    // step then waits for.
    TFreshPartsProgram(std::function<std::unique_ptr<TParts>()> make, std::function<void(TParts&)> step,
                       std::function<bool(TParts&)> shown)
        : FMake(std::move(make)), FStep(std::move(step)), FShown(std::move(shown)) {}

    void BeforeStep() override {
        FParts.reset();
        FParts = FMake();
    }
    void Step() override {
        FStep(*FParts);
        if (!PumpUntil([this] { return FShown(*FParts); }))
            FFault = "the step's work did not show";
    }
    std::string Fault() const override { return FFault; }

private:
    std::function<std::unique_ptr<TParts>()> FMake;
    std::function<void(TParts&)> FStep;
    std::function<bool(TParts&)> FShown;
    std::unique_ptr<TParts> FParts;
    std::string FFault;
};

} // namespace bench
