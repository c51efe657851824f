#pragma once

#include "core/Amount.h"

#include <array>

namespace tutarix {

// The magnitude of an amount to 18 significant decimal digits, correctly rounded:
// digits[0].digits[1]...digits[17] x 10^exponent, each digit a character '0'..'9'; zero has
// eighteen zeros and the exponent 0. The display form and the TL words both start from these
// digits, so the two never disagree on a rounding. Throws ConversionError for an infinity or a
// NaN.
struct SignificantDigits {
    static constexpr int Count = 18;

    explicit SignificantDigits(Amount x);

    std::array<char, Count> digits;
    int exponent;
};

} // namespace tutarix
