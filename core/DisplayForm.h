#pragma once

#include "core/Amount.h"
#include "core/Separators.h"

#include <string>

namespace tutarix {

// How many decimals a field shows: as many as the amount needs within 15 digits in all (the TL
// fields), or exactly two (the YTL fields).
enum class Decimals { AsNeeded, Two };

// The significant digits of the exponent form, which the display form takes for amounts whose
// integer digits it does not show.
inline constexpr int ExponentFormDigits = 15;
// With this many integer digits a field of two decimals rounds only one decimal from the amount
// and shows 0 in the second place: 15 digits in all, as in the exponent form.
inline constexpr int OneDecimalIntegerDigits = 14;

// The display form takes the exponent form where the grouped one would need more digits than the
// amount has; the plain form never does, and shows zeros for the digits beyond the amount's 18
// significant ones. A field being typed in shows the plain form, so that a digit typed at the
// end of a large amount still goes on its end.
enum class Notation { Display, Plain };

// The display form of an amount for a field with the given decimals, grouped in thousands.
// Throws ConversionError for an infinity or a NaN.
std::string FormatAmount(Amount x, Decimals decimals, const Separators& s,
                         Notation notation = Notation::Display);

} // namespace tutarix
