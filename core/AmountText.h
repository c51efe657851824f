#pragma once

#include "core/Amount.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tutarix {

// The user's decimal and thousands separators, UTF-8; either may be more than one byte.
struct Separators {
    std::string decimal;
    std::string thousands;
};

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

// An amount and the decimal number that it was read or shown as, whole x 10^power with whole
// below 10^18, of which it is the nearest amount; where there is no such number, hasNumber is
// false. An amount's 18 significant digits correctly rounded are its number's: the display form
// takes them from the number without converting the amount again.
struct DecimalAmount {
    Amount amount = 0;
    bool hasNumber = false;
    std::uint64_t whole = 0;
    int power = 0;
};

// The display form (Notation::Display) of x.amount x 10^scale, |scale| <= 27, the product
// rounded as Amount arithmetic rounds it (a division for a negative scale), written over `text`
// (whose room is kept). Gives the amount that the form reads as, ReadAmount(text, s), and the
// number it shows, both worked out from the digits written rather than by reading them again.
// Throws as FormatAmount does.
DecimalAmount WriteAmount(std::string& text, const DecimalAmount& x, int scale, Decimals decimals,
                          const Separators& s);

// The amount nearest to an amount text: thousands separators are ignored, the empty text and a
// lone "-" read 0. Throws ConversionError ("'%s' is not a valid floating point value") for any
// other shape and for values beyond the Amount's range.
Amount ReadAmount(std::string_view text, const Separators& s);

// ReadAmount, with the number read where it has at most 18 significant digits.
DecimalAmount ReadDecimalAmount(std::string_view text, const Separators& s);

// Whether ReadAmount reads the text; without reading it where its shape and size tell.
bool IsReadable(std::string_view text, const Separators& s);

} // namespace tutarix
