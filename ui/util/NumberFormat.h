#pragma once
// Number formatting as the programs show numbers to the user.

#include <cstdint>
#include <string>

namespace ui {

std::string IntToStr(int64_t value);
// Upper-case hexadecimal digits, at least digits of them, padded with zeros on the left.
// A negative value shows its 32-bit pattern.
std::string IntToHex(int64_t value, int digits);
// Fixed-point text with exactly digits decimals: the value is first rounded, half away
// from zero on its exact decimal expansion, to at most precision significant digits and at
// most digits decimals. The decimal separator is the user's (DecimalSeparator).
std::string FloatToStrFixed(double value, int precision, int digits);
// The decimal separator of the user's regional settings.
char DecimalSeparator();
// Overrides the decimal separator (tests; a program that wants a fixed one); '\0' goes
// back to the user's.
void SetDecimalSeparator(char separator);
// The decimal separator of the user's regional settings, which the backend tells as the program
// starts; '.' until then.
void SetUserDecimalSeparator(char separator);

} // namespace ui
