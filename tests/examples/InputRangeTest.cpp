// The A/D conversion that CardCheck's table shows: a 16-bit word in volts for each base range, and
// where it lies in the inputs' range.

#include "examples/CardCheck/InputRange.h"

#include <gtest/gtest.h>

using namespace cardcheck;

namespace {

// Holds readings against two conversions of the same 16-bit word: VoltsText gives the voltage as
// text with four decimals, RangeFraction the position in the inputs' range from 0 to 1. The rows
// reach the parameterized test through GetParam, and each row's Name becomes part of a test name,
// so it must be unique and made of letters, digits or underscores. A separate test pins which
// range each selector index stands for.
struct ConversionCase {
    const char* Name;
    TInputRange Range;
    uint16_t Word;
    const char* Volts;
    double Fraction;
};

class InputRangeTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(InputRangeTest, AWordIsTheVoltageOfItsStepInTheRange) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(VoltsText(c.Word, c.Range), c.Volts);
    // The tolerance lets the table hold round fractions: 0x7FFF is 32767 of 65536 steps, about
    // 0.49998, and passes as 0.5.
    EXPECT_NEAR(RangeFraction(c.Word, c.Range), c.Fraction, 1e-4);
}

using enum TInputRange;

// A word counts steps of span / 65536 up from the bottom, so in the bipolar 10 V range 0x7FFF is
// 32767 * 20 / 65536 - 10 = -0.0003 V. The low-resolution rows span 20 V while the fraction is
// taken of 10 V: 0x4000 is 5 V and half, and 0x8000 and 0xFFFF both give 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, InputRangeTest,
    ::testing::Values(
        ConversionCase{"Bipolar5VBottom", irBipolar5V, 0x0000, "-5.0000 V", 0.0},
        ConversionCase{"Bipolar5VMidScaleIsZero", irBipolar5V, 0x8000, "0.0000 V", 0.5},
        ConversionCase{"Bipolar5VFullScaleIsAStepBelowTheTop", irBipolar5V, 0xFFFF, "4.9998 V", 1.0},
        ConversionCase{"Bipolar10VBottom", irBipolar10V, 0x0000, "-10.0000 V", 0.0},
        ConversionCase{"Bipolar10VJustBelowZero", irBipolar10V, 0x7FFF, "-0.0003 V", 0.5},
        ConversionCase{"Bipolar10VFullScale", irBipolar10V, 0xFFFF, "9.9997 V", 1.0},
        ConversionCase{"Unipolar10VBottom", irUnipolar10V, 0x0000, "0.0000 V", 0.0},
        ConversionCase{"Unipolar10VMidScale", irUnipolar10V, 0x8000, "5.0000 V", 0.5},
        ConversionCase{"Unipolar10VFullScale", irUnipolar10V, 0xFFFF, "9.9998 V", 1.0},
        ConversionCase{"LowResQuarterScaleIsHalfTheInputs", irUnipolar10VLowRes, 0x4000, "5.0000 V", 0.5},
        ConversionCase{"LowResMidScaleIsTheInputsTop", irUnipolar10VLowRes, 0x8000, "10.0000 V", 1.0},
        ConversionCase{"LowResBeyondTheInputsFillsTheBar", irUnipolar10VLowRes, 0xFFFF, "19.9997 V", 1.0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The selector's items in order; no item chosen yet is the jumpers' first setting.
TEST(InputRangeOfItem, FollowsTheSelectorsItems) {
    EXPECT_EQ(InputRangeOfItem(0), irBipolar5V);
    EXPECT_EQ(InputRangeOfItem(1), irBipolar10V);
    EXPECT_EQ(InputRangeOfItem(2), irUnipolar10V);
    EXPECT_EQ(InputRangeOfItem(3), irUnipolar10VLowRes);
    EXPECT_EQ(InputRangeOfItem(-1), irBipolar5V);
    // One past the last item falls back as -1 does, so an index off either end still gives a
    // usable range.
    EXPECT_EQ(InputRangeOfItem(4), irBipolar5V);
}

} // namespace
