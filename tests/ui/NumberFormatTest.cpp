// Numbers as the programs show them: decimal, hexadecimal with a minimum of digits, and
// fixed-point with exact half-up rounding.

#include "ui/NumberFormat.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace ui;

// The decimal separator is the user's; the tables are written with a point.
class NumberFormatTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('\0'); }
};

TEST_F(NumberFormatTest, IntToStrWritesPlainDecimals) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(4095), "4095");
    EXPECT_EQ(IntToStr(-32768), "-32768");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
}

struct HexCase {
    const char* Name;
    int64_t Value;
    int Digits;
    const char* Expected;
};

class IntToHexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(IntToHexTest, Formats) {
    EXPECT_EQ(IntToHex(GetParam().Value, GetParam().Digits), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IntToHexTest,
                         ::testing::Values(HexCase{"PaddedToTheMinimum", 0xA, 4, "000A"},
                                           HexCase{"UpperCase", 0xBEEF, 4, "BEEF"},
                                           HexCase{"MoreDigitsThanTheMinimum", 0x12345, 2, "12345"},
                                           HexCase{"ZeroWithoutMinimum", 0, 0, "0"},
                                           HexCase{"ZeroPadded", 0, 3, "000"},
                                           HexCase{"MinusOneAs32BitPattern", -1, 4, "FFFFFFFF"},
                                           HexCase{"NegativeAs32BitPattern", -2, 2, "FFFFFFFE"},
                                           HexCase{"DACWordFullScale", 4095, 3, "FFF"}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct FixedCase {
    const char* Name;
    double Value;
    const char* Expected;
};

class FloatToStrFixedTest : public NumberFormatTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FloatToStrFixedTest, SixDigitsSixDecimals) {
    EXPECT_EQ(FloatToStrFixed(GetParam().Value, 6, 6), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatToStrFixedTest,
    ::testing::Values(FixedCase{"RoundsToSixSignificantDigits", 9.99755859375, "9.997560"},
                      FixedCase{"SmallValueKeepsSixDecimals", 0.00244140625, "0.002441"},
                      FixedCase{"ExactHalfRoundsUp", 1.015625, "1.015630"},
                      FixedCase{"Zero", 0.0, "0.000000"}, FixedCase{"PadsWithZeros", 7.5, "7.500000"},
                      FixedCase{"RoundingCarriesIntoANewDigit", 9.9999996, "10.000000"},
                      FixedCase{"WholeNumber", 5.0, "5.000000"},
                      FixedCase{"NegativeRoundsAwayFromZero", -1.015625, "-1.015630"},
                      FixedCase{"NegativeSmall", -0.00244140625, "-0.002441"},
                      FixedCase{"NegativeCarry", -9.9999996, "-10.000000"},
                      FixedCase{"BelowHalfOfTheLastDecimalIsZero", 0.0000004, "0.000000"},
                      FixedCase{"SixDecimalsOfALargerNumber", 12.5, "12.500000"},
                      FixedCase{"SignificantDigitsLimitTheDecimals", 123.456789, "123.457000"},
                      FixedCase{"JustBelowAHalfInItsExactDigits", 0.1234565, "0.123456"},
                      FixedCase{"SmallestDoubleIsZero", 5e-324, "0.000000"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(NumberFormatTest, FewerSignificantDigitsThanDecimalsRoundsFirst) {
    EXPECT_EQ(FloatToStrFixed(1.23456789, 3, 6), "1.230000");
    EXPECT_EQ(FloatToStrFixed(2.5, 6, 0), "3");
    EXPECT_EQ(FloatToStrFixed(0.125, 6, 2), "0.13");
}

TEST_F(NumberFormatTest, TheDecimalSeparatorCanBeOverridden) {
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(FloatToStrFixed(7.5, 6, 6), "7,500000");
    EXPECT_EQ(FloatToStrFixed(-9.99755859375, 6, 6), "-9,997560");
}

} // namespace
