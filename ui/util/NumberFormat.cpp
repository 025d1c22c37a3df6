#include "ui/util/NumberFormat.h"

#include "ui/util/WideUnsigned.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {

char SeparatorOverride = '\0';
// The platform tells the user's as the program starts, as a program reads its regional settings.
char UserSeparator = '.';

// The exact decimal digits of |value| and the position of the decimal point among them.
struct Decimal {
    std::string Digits; // no leading zeros, except "0"
    int PointAt = 0;    // digits before the point
};

Decimal ExactDecimal(double value) {
    // A double is m × 2^(e − 53) with a 53-bit m: each of its at most 53 − e fraction bits
    // takes one decimal digit, so that many decimals print it exactly (1074 at the smallest).
    int exponent = 0;
    std::frexp(value, &exponent);
    const int decimals = std::clamp(53 - exponent, 0, 1100);
    char buffer[1500];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string text = buffer;
    const auto dot = text.find('.');
    Decimal d{text.substr(0, dot) + text.substr(dot + 1), static_cast<int>(dot)};
    while (d.Digits.size() > 1 && d.Digits.front() == '0' && d.PointAt > 0) {
        d.Digits.erase(0, 1);
        --d.PointAt;
    }
    return d;
}

// Rounds half up, keeping `keep` digits from the left (keep may be 0 or negative).
void RoundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.Digits.size()))
        return;
    if (keep < 0) {
        d.Digits = "0";
        return;
    }
    const bool up = d.Digits[static_cast<size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<size_t>(keep));
    for (int i = keep - 1; up && i >= -1; --i) {
        if (i < 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.PointAt;
            break;
        }
        char& c = d.Digits[static_cast<size_t>(i)];
        if (c == '9') {
            c = '0';
        } else {
            ++c;
            break;
        }
    }
    if (d.Digits.empty())
        d.Digits = "0";
}

// Rounds by printing every digit: slow, but for any double.
Decimal RoundedExactly(double value, int precision, int digits) {
    Decimal d = ExactDecimal(value);
    // The first significant digit decides where precision digits end.
    const auto firstNonZero = d.Digits.find_first_not_of('0');
    if (firstNonZero != std::string::npos) {
        const int significantEnd = static_cast<int>(firstNonZero) + precision;
        RoundAt(d, std::min(significantEnd, d.PointAt + digits));
    }
    return d;
}

int DigitCount(TWideUnsigned n) {
    int count = 0;
    do {
        n.DivideBy(10);
        ++count;
    } while (!n.IsZero());
    return count;
}

// |value| × 10^decimals, truncated, and whether the part dropped is at least a half: exact,
// from the double's 53-bit mantissa in 128-bit arithmetic, wide enough for the mantissa times 10^18
// or shifted left by 10. False when it does not fit.
bool ScaledExactly(double magnitude, int decimals, TWideUnsigned& truncated, bool& halfOrMore) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53; // magnitude = mantissa × 2^shift
    if (decimals < 0 || decimals > 18 || shift > 10 || shift < -120)
        return false;
    TWideUnsigned scaled(mantissa);
    for (int i = 0; i < decimals; ++i)
        scaled.MultiplyAdd(10, 0);
    if (shift >= 0) {
        scaled.MultiplyAdd(uint32_t{1} << shift, 0);
        truncated = scaled;
        halfOrMore = false;
        return true;
    }
    const int dropped = -shift;
    truncated = scaled.ShiftedRight(dropped);
    halfOrMore = scaled.Bit(dropped - 1);
    return true;
}

// The common case, without printing every digit: the decimals to keep follow from the first
// significant digit, which log10 may misjudge by one next to a power of ten; the truncated
// value's digit count tells, and the guess is corrected.
bool RoundedQuickly(double magnitude, int precision, int digits, Decimal& d) {
    int decimals = digits;
    TWideUnsigned truncated;
    bool halfOrMore = false;
    if (magnitude != 0) {
        const int firstDigit = static_cast<int>(std::floor(std::log10(magnitude)));
        decimals = std::min(digits, precision - firstDigit - 1);
        for (int attempt = 0; attempt < 2 && decimals < digits; ++attempt) {
            if (!ScaledExactly(magnitude, decimals, truncated, halfOrMore))
                return false;
            const int excess = DigitCount(truncated) - precision;
            if (excess == 0 || truncated.IsZero())
                break;
            decimals = std::min(digits, decimals - excess);
        }
    }
    if (!ScaledExactly(magnitude, decimals, truncated, halfOrMore))
        return false;
    if (halfOrMore)
        truncated.MultiplyAdd(1, 1);
    std::string text;
    do
        text.insert(text.begin(), static_cast<char>('0' + truncated.DivideBy(10)));
    while (!truncated.IsZero());
    d.PointAt = static_cast<int>(text.size()) - decimals;
    d.Digits = std::move(text);
    return true;
}

} // namespace

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

std::string IntToHex(int64_t value, int digits) {
    uint64_t bits = value < 0 ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
    std::string text;
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return text;
}

std::string FloatToStrFixed(double value, int precision, int digits) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    Decimal d;
    if (!RoundedQuickly(std::fabs(value), precision, digits, d))
        d = RoundedExactly(value, precision, digits);
    // Pad to exactly `digits` decimals.
    const int decimals = static_cast<int>(d.Digits.size()) - d.PointAt;
    if (decimals < digits)
        d.Digits.append(static_cast<size_t>(digits - decimals), '0');
    std::string whole = d.PointAt > 0 ? d.Digits.substr(0, static_cast<size_t>(d.PointAt)) : "0";
    std::string fraction = d.PointAt >= 0 ? d.Digits.substr(static_cast<size_t>(d.PointAt))
                                          : std::string(static_cast<size_t>(-d.PointAt), '0') + d.Digits;
    fraction.resize(static_cast<size_t>(digits), '0');
    while (whole.size() > 1 && whole.front() == '0')
        whole.erase(0, 1);
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !zero ? "-" : "") + whole;
    if (digits > 0)
        text += DecimalSeparator() + fraction;
    return text;
}

char DecimalSeparator() {
    return SeparatorOverride ? SeparatorOverride : UserSeparator;
}

void SetDecimalSeparator(char separator) {
    SeparatorOverride = separator;
}

void SetUserDecimalSeparator(char separator) {
    UserSeparator = separator;
}

} // namespace ui
