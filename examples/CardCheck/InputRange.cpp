#include "examples/CardCheck/InputRange.h"

#include "ui/util/NumberFormat.h"

#include <algorithm>
#include <array>

namespace cardcheck {

namespace {

struct TRangeScale {
    double Bottom; // volts of word 0
    double Span;   // volts of 65536 steps
    double Top;    // the highest voltage the inputs take
};

constexpr std::array<TRangeScale, 4> Scales = {{
    {-5.0, 10.0, 5.0},
    {-10.0, 20.0, 10.0},
    {0.0, 10.0, 10.0},
    {0.0, 20.0, 10.0},
}};

constexpr double Steps = 65536.0;

const TRangeScale& ScaleOf(TInputRange range) {
    return Scales[static_cast<size_t>(range)];
}

} // namespace

TInputRange InputRangeOfItem(int item) {
    if (item < 0 || item >= static_cast<int>(Scales.size()))
        return TInputRange::irBipolar5V;
    return static_cast<TInputRange>(item);
}

double WordToVolts(uint16_t word, TInputRange range) {
    const TRangeScale& scale = ScaleOf(range);
    return scale.Bottom + word * scale.Span / Steps;
}

std::string VoltsText(uint16_t word, TInputRange range) {
    // Six significant digits hold four decimals of the widest reading, 19.9997.
    return ui::FloatToStrFixed(WordToVolts(word, range), 6, 4) + " V";
}

double RangeFraction(uint16_t word, TInputRange range) {
    const TRangeScale& scale = ScaleOf(range);
    return std::clamp((WordToVolts(word, range) - scale.Bottom) / (scale.Top - scale.Bottom), 0.0, 1.0);
}

} // namespace cardcheck
