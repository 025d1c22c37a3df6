/*
 * Does long arithmetic on four 32-bit limbs, with 64-bit intermediates to hold the carry or
 * remainder. Multiplication runs from the lowest limb up and division from the highest down, since
 * each step needs what the previous one left over.
 */
#include "ui/util/WideUnsigned.h"

#include <algorithm>

namespace ui {

TWideUnsigned::TWideUnsigned(uint64_t value)
    : FLimbs{static_cast<uint32_t>(value), static_cast<uint32_t>(value >> LimbBits), 0, 0} {}

void TWideUnsigned::MultiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& limb : FLimbs) {
        // The largest case, (2^32 − 1)² + (2^32 − 1), still fits in 64 bits.
        const uint64_t product = uint64_t{limb} * factor + carry;
        limb = static_cast<uint32_t>(product);
        carry = product >> LimbBits;
    }
}

uint32_t TWideUnsigned::DivideBy(uint32_t divisor) {
    uint64_t remainder = 0;
    for (auto limb = FLimbs.rbegin(); limb != FLimbs.rend(); ++limb) {
        // The remainder is below divisor, so each quotient fits one limb.
        const uint64_t dividend = (remainder << LimbBits) | *limb;
        *limb = static_cast<uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    return static_cast<uint32_t>(remainder);
}

TWideUnsigned TWideUnsigned::ShiftedRight(int bits) const {
    const size_t skipped = static_cast<size_t>(bits / LimbBits);
    const int within = bits % LimbBits;
    TWideUnsigned shifted;
    for (size_t i = 0; i + skipped < FLimbs.size(); ++i) {
        const size_t from = i + skipped;
        // For a shift by 40, skipped is 1 and within is 8: limb 0 gets the upper 24 bits of limb 1
        // and the low 8 of limb 2.
        const uint64_t above = from + 1 < FLimbs.size() ? uint64_t{FLimbs[from + 1]} << LimbBits : 0;
        shifted.FLimbs[i] = static_cast<uint32_t>((above | FLimbs[from]) >> within);
    }
    return shifted;
}

bool TWideUnsigned::Bit(int bit) const {
    return ((FLimbs[static_cast<size_t>(bit / LimbBits)] >> (bit % LimbBits)) & 1) != 0;
}

bool TWideUnsigned::IsZero() const {
    return std::ranges::all_of(FLimbs, [](uint32_t limb) { return limb == 0; });
}

} // namespace ui
