#pragma once

// The exact integer digits of the display form.
//
// For an amount 0.01 <= magnitude < 2^64, which is nearly every amount anyone types or a
// conversion gives, IntegerSignificand gives its 18 significant decimal digits correctly rounded,
// a tie going to the even digit: the same digits and the same exponent as glibc's
// printf("%.17Le"), to the last digit and tie (fuzz/fuzz_display_form.cpp holds it to glibc).
// For every other amount (zero, below 0.01, from 2^64, infinities and NaNs) it gives nothing,
// and the caller takes the digits from std::to_chars, which is exact everywhere. The bounds are
// the exact numbers: the amount nearest to 0.01 lies just below it and gets nothing.
//
// It is worked out in integers from the x87 layout of the amount (a 64-bit significand with its
// leading bit, a 15-bit biased exponent): a 128-bit product and a shift, in place of the
// general binary-to-decimal conversion, which costs several times as much. The display form
// and the TL words take their digits from it on every conversion.

#include "core/Amount.h"
#include "core/DecimalDigits.h"

#include <optional>

namespace tutarix {

std::optional<DecimalSignificand> IntegerSignificand(Amount magnitude);

} // namespace tutarix
