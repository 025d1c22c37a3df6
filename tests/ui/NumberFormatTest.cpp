// Numbers as the programs show them: decimal, hexadecimal with a minimum of digits, and
// fixed-point with exact half-up rounding.

#include "ui/util/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using namespace ui;

// The decimal separator is the user's; the tables are written with a point.
class NumberFormatTest : public ::testing::Test {
protected:
    // The separator is a setting outside the fixture, so each test sets its own and TearDown drops
    // it again. Without that, the comma set in one test could reach later ones.
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('\0'); }
};

TEST_F(NumberFormatTest, IntToStrWritesPlainDecimals) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(4095), "4095");
    EXPECT_EQ(IntToStr(-32768), "-32768");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
}

// Digits is a minimum and never cuts: 0x12345 with 2 digits stays "12345". A negative value is
// written as its 32-bit pattern although Value has 64 bits, so -2 gives eight digits even when 2
// are asked for.
struct HexCase {
    const char* Name;
    int64_t Value;
    int Digits;
    const char* Expected;
};

// Needs no separator, so it does not build on NumberFormatTest.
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

// The first 6 limits the significant digits, the second sets the decimals. 123.456789 is first
// rounded to 123.457 and then padded to "123.457000".
TEST_P(FloatToStrFixedTest, SixDigitsSixDecimals) {
    EXPECT_EQ(FloatToStrFixed(GetParam().Value, 6, 6), GetParam().Expected);
}

// 1.015625 is exact in binary, so it is a true half and goes up. 0.1234565 is not: the nearest
// double lies just below the half, so it goes down. Negative values are rounded by their
// magnitude.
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
    // With no decimals the separator is left out too.
    EXPECT_EQ(FloatToStrFixed(2.5, 6, 0), "3");
    EXPECT_EQ(FloatToStrFixed(0.125, 6, 2), "0.13");
}

TEST_F(NumberFormatTest, TheDecimalSeparatorCanBeOverridden) {
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(FloatToStrFixed(7.5, 6, 6), "7,500000");
    EXPECT_EQ(FloatToStrFixed(-9.99755859375, 6, 6), "-9,997560");
}

// FloatToStrFixed(v, 6, 6) worked out the long way, from all digits that the C library prints of v:
// keep six significant digits but at most six decimals, round half up, pad to six decimals.
std::string SixBySix(double v) {
    // No double needs more than 1074 decimals, so 1080 print the value in full. The buffer then
    // has room for 118 digits before the point, enough for the values used here but not for the
    // largest doubles.
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.1080f", std::fabs(v));
    std::string digits = buffer;
    const size_t point = digits.find('.');
    // With the point taken out, point is both the count of whole digits and the index of the first
    // decimal.
    digits.erase(point, 1);
    const size_t first = digits.find_first_not_of('0');
    // The nearer limit wins. For 123.456789, six decimals would keep 9 digits but six significant
    // ones keep 6, leaving "123456" with a 7 next, which rounds up to "123457".
    size_t keep = point + 6;
    if (first != std::string::npos && first + 6 < keep)
        keep = first + 6;
    // Read before the cut below removes it. As the digits are exact, the first dropped one settles
    // whether the rest is at least a half.
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    // Carries through the nines from the right; without rounding up, the loop does not run. If the
    // first digit is a nine as well, a 1 goes in front.
    for (size_t i = keep; up && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
        if (i == 0)
            digits.insert(0, "1");
    }
    // Counted after the carry, so 9.9999996 has two whole digits. For values from a million up,
    // keep is smaller than point and the unsigned difference wraps, yet both lines come out right:
    // 9999995 gives 8 whole digits and 7 zeros.
    const size_t whole = digits.size() - (keep - point);
    digits.append(6 - (keep - point), '0');
    std::string text = digits.substr(0, whole) + "." + digits.substr(whole);
    // One zero always stays before the point.
    text.erase(0, std::min(text.find_first_not_of('0'), text.find('.') - 1));
    // A negative value that rounds to zero is written without a minus.
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (v < 0 && !zero ? "-" : "") + text;
}

TEST_F(NumberFormatTest, FixedTextMatchesTheLongWayForEveryReadoutAndManyOtherValues) {
    for (int word = 0; word < 4096; ++word) {
        // Dividing by a power of two is exact here, so true halves occur: word 416 gives 1.015625.
        const double volts = word * 10.0 / 4096;
        ASSERT_EQ(FloatToStrFixed(volts, 6, 6), SixBySix(volts)) << word;
    }
    std::mt19937_64 random(4820);
    // Drawing the exponent evenly tests tiny values as often as large ones, from below the last
    // decimal up to seven whole digits.
    std::uniform_real_distribution<double> exponent(-9, 7), sign(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::copysign(std::pow(10.0, exponent(random)), sign(random));
        ASSERT_EQ(FloatToStrFixed(v, 6, 6), SixBySix(v)) << v;
    }
    // Rounding these carries across a power of ten, which random values seldom do: 999999.5
    // becomes 1000000.
    for (double nearPowerOfTen : {0.999999999, 9.9999995, 99.999995, 0.00099999995, 1e6 - 0.5, 1e7 - 5})
        EXPECT_EQ(FloatToStrFixed(nearPowerOfTen, 6, 6), SixBySix(nearPowerOfTen)) << nearPowerOfTen;
}

} // namespace
