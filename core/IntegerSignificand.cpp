#include "core/IntegerSignificand.h"

#include "core/Digits.h"

#include <cstdint>
#include <cstring>

namespace tutarix {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr auto& PowersOfTen = WholePowersOfTen;

constexpr std::uint64_t Smallest18Digits = PowersOfTen[DecimalDigits::Count - 1];
constexpr std::uint64_t Above18Digits = PowersOfTen[DecimalDigits::Count];

// Rounds q + rest/whole to a whole number, a tie going to the even one, as glibc's conversions
// do in the default rounding mode.
template <typename T> std::uint64_t RoundedHalfEven(std::uint64_t q, T rest, T whole) {
    const T half = whole / 2;
    return rest > half || (rest == half && (q & 1) != 0) ? q + 1 : q;
}

} // namespace

// The magnitude is f / 2^shift with the 64-bit significand f, and its 18 digits are
// f * 10^p / 2^shift rounded, which 128 bits hold for p <= 19.
std::optional<DecimalSignificand> IntegerSignificand(Amount magnitude) {
    static_assert(sizeof(Amount) >= 10);
    std::uint64_t f = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&f, &magnitude, sizeof f);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + sizeof f,
                sizeof signAndExponent);
    // Normal numbers have the leading bit of the significand set; 16383 is the exponent bias.
    const int shift = 16383 + 63 - (signAndExponent & 0x7fff);
    if ((f >> 63) == 0 || shift < 0 || shift > 70)
        return std::nullopt;

    std::uint64_t q = 0;
    int exponent = 0;
    if (shift <= 63) {
        // At least 1: the digits before the point give the exponent.
        const int digits = DigitsOf(f >> shift);
        exponent = digits - 1;
        if (digits <= DecimalDigits::Count) {
            const Wide scaled = Wide{f} * PowersOfTen[DecimalDigits::Count - digits];
            q = static_cast<std::uint64_t>(scaled >> shift);
            if (shift > 0) {
                const Wide whole = Wide{1} << shift;
                q = RoundedHalfEven(q, scaled & (whole - 1), whole);
            }
        } else {
            // 19 or 20 digits: the fraction, if any, is at most 4 bits, and the divisor small.
            const std::uint64_t divisor = PowersOfTen[digits - DecimalDigits::Count] << shift;
            q = RoundedHalfEven(f / divisor, f % divisor, divisor);
        }
    } else {
        // Below 1: 19 decimals tell whether it is below 0.1 or 0.01.
        Wide scaled = Wide{f} * PowersOfTen[19];
        q = static_cast<std::uint64_t>(scaled >> shift);
        if (q >= Above18Digits) {
            exponent = -1;
            scaled = Wide{f} * PowersOfTen[18];
            q = static_cast<std::uint64_t>(scaled >> shift);
        } else if (q >= Smallest18Digits) {
            exponent = -2;
        } else {
            return std::nullopt;
        }
        const Wide whole = Wide{1} << shift;
        q = RoundedHalfEven(q, scaled & (whole - 1), whole);
    }
    if (q == Above18Digits) {
        q = Smallest18Digits;
        ++exponent;
    }
    return DecimalSignificand{q, exponent};
}

} // namespace tutarix
