#pragma once
// An unsigned integer of 128 bits, for exact arithmetic on a double's mantissa scaled by powers of
// ten. Of its own rather than the compiler's: 32-bit targets have no 128-bit integer.

#include <array>
#include <cstdint>

namespace ui {

class TWideUnsigned {
public:
    explicit TWideUnsigned(uint64_t value = 0);
    // this × factor + addend, dropping what goes beyond 128 bits.
    void MultiplyAdd(uint32_t factor, uint32_t addend);
    // Divides by divisor (not 0) and returns the remainder.
    uint32_t DivideBy(uint32_t divisor);
    // this / 2^bits, for bits below 128.
    TWideUnsigned ShiftedRight(int bits) const;
    // Bit number bit (0 the lowest, below 128).
    bool Bit(int bit) const;
    bool IsZero() const;

private:
    static constexpr int LimbBits = 32;
    // Least significant first.
    std::array<uint32_t, 4> FLimbs;
};

} // namespace ui
