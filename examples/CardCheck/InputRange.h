#pragma once
// What a word of the MX-4820's A/D converter means in volts, for each base range that the A/D
// range jumpers select.
//
// The converter delivers 16-bit words in straight binary over its span: word 0 is the bottom of
// the span and each step adds span / 65536, so 0xFFFF reads one step below the top:
//
//   range              jumpers      volts of a word                 0x0000     0x8000    0xFFFF
//   ±5 V               BIP, GNHI    word × 10 / 65536 − 5           −5 V       0 V       4.99985 V
//   ±10 V              BIP, GNLO    word × 20 / 65536 − 10          −10 V      0 V       9.99969 V
//   0-10 V             UNIP, GNHI   word × 10 / 65536               0 V        5 V       9.99985 V
//   0-10 V (Low Res)   UNIP, GNLO   word × 20 / 65536               0 V        10 V      19.9997 V
//
// The low gain (GNLO) doubles the span. Unipolar, that is 0 to 20 V, of which the inputs take
// only 0 to 10 V: half the codes at half the resolution (0.305 mV a step), hence "Low Res". A word
// above 0x7FFF there lies beyond the inputs' 10 V and is shown as what it means.

#include <cstdint>
#include <string>

namespace cardcheck {

// In the order of the A/D range selector's items.
enum class TInputRange { irBipolar5V, irBipolar10V, irUnipolar10V, irUnipolar10VLowRes };

// The range of the selector's item (0 to 3); another item counts as the first.
TInputRange InputRangeOfItem(int item);
double WordToVolts(uint16_t word, TInputRange range);
// The volts with four decimals and the unit, "-4.9998 V"; the decimal separator is the user's.
std::string VoltsText(uint16_t word, TInputRange range);
// Where the word lies between the bottom and the top of the inputs' range, from 0 to 1.
double RangeFraction(uint16_t word, TInputRange range);

} // namespace cardcheck
