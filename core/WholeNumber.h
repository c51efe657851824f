#pragma once

#include "core/Amount.h"

#include <cstdint>
#include <cstring>

namespace tutarix {

// Whole numbers from amounts without a conversion instruction: on x87 every truncating cast
// switches the FPU control word, which costs more than the rest of spelling a group.
//
// Adding 2^63 to an amount 0 <= a < 2^63 leaves no bit of the 64-bit significand for a
// fraction, so the addition itself rounds a to the nearest whole number (ties to even), and the
// significand, stored in the low eight bytes, then holds 2^63 plus that number.
inline constexpr Amount WholeShift = 0x1p63L;

inline std::uint64_t NearestWhole(Amount a) {
    const Amount shifted = a + WholeShift;
    std::uint64_t significand = 0;
    std::memcpy(&significand, &shifted, sizeof significand);
    return significand - (std::uint64_t{1} << 63);
}

// The integer part of 0 <= a < 2^63.
inline std::uint64_t WholePart(Amount a) {
    const std::uint64_t nearest = NearestWhole(a);
    return a + WholeShift - WholeShift > a ? nearest - 1 : nearest;
}

// The same integer part as an amount, exactly, computed without leaving the FPU: converting the
// whole number back would wait for it to pass through memory twice.
inline Amount WholePartAmount(Amount a) {
    const Amount nearest = a + WholeShift - WholeShift;
    return nearest > a ? nearest - 1 : nearest;
}

} // namespace tutarix
