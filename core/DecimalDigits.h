#pragma once

#include "core/Amount.h"
#include "core/Digits.h"

#include <array>
#include <cstdint>

namespace tutarix {

// The magnitude of an amount to 18 significant decimal digits, correctly rounded, as one whole
// number: significand x 10^(exponent - 17) with 10^17 <= significand < 10^18; zero has the
// significand 0 and the exponent 0. The display form computes with it, and the TL words take
// its digits (DecimalDigits), so the two never disagree on a rounding. Throws
// ConversionError for an infinity or a NaN.
struct DecimalSignificand {
    std::uint64_t significand;
    int exponent;
};
DecimalSignificand SignificandOf(Amount x);

// Writes the 18 digits of n < 10^18 at `out`, as characters '0'..'9', leading zeros included.
void WriteEighteenDigits(char* out, std::uint64_t n);

// The same 18 digits as characters: digits[0].digits[1]...digits[17] x 10^exponent; zero has
// eighteen zeros and the exponent 0. Throws as SignificandOf does.
struct DecimalDigits {
    static constexpr int Count = 18;

    explicit DecimalDigits(Amount x);

    std::array<char, Count> digits;
    int exponent;
};

} // namespace tutarix
