#include "core/SignificantDigits.h"

#include "core/ConversionError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace tutarix {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr auto& PowersOfTen = WholePowersOfTen;

constexpr std::uint64_t Smallest18Digits = PowersOfTen[SignificantDigits::Count - 1];
constexpr std::uint64_t Above18Digits = PowersOfTen[SignificantDigits::Count];

// The number of decimal digits of n >= 1: log10(2) is about 1233 / 4096, which makes an estimate
// from the number of bits that is exact or one short.
int DecimalDigits(std::uint64_t n) {
    const int estimate = (std::bit_width(n) * 1233) >> 12;
    return estimate + (n >= PowersOfTen[estimate] ? 1 : 0);
}

constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The nine digits of n < 10^9, two at a time.
void WriteNineDigits(char* out, std::uint32_t n) {
    out[8] = static_cast<char>('0' + n % 10);
    n /= 10;
    for (int i = 6; i >= 0; i -= 2, n /= 100)
        std::memcpy(out + i, &DigitPairs[2 * (n % 100)], 2);
}

// Rounds q + rest/whole to a whole number, a tie going to the even one, as glibc's conversions
// do in the default rounding mode.
template <typename T> std::uint64_t RoundedHalfEven(std::uint64_t q, T rest, T whole) {
    const T half = whole / 2;
    return rest > half || (rest == half && (q & 1) != 0) ? q + 1 : q;
}

// The digits of amounts from 0.01 to 2^64, which are nearly all that anyone types, worked out
// exactly in integers: the magnitude is f / 2^shift with the 64-bit significand f, and its 18
// digits are f * 10^p / 2^shift rounded, which 128 bits hold for p <= 19. False elsewhere.
bool IntegerSignificand(Amount magnitude, DecimalSignificand& out) {
    static_assert(sizeof(Amount) >= 10);
    std::uint64_t f = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&f, &magnitude, sizeof f);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + sizeof f,
                sizeof signAndExponent);
    // Normal numbers have the leading bit of the significand set; 16383 is the exponent bias.
    const int shift = 16383 + 63 - (signAndExponent & 0x7fff);
    if ((f >> 63) == 0 || shift < 0 || shift > 70)
        return false;

    std::uint64_t q = 0;
    int exponent = 0;
    if (shift <= 63) {
        // At least 1: the digits before the point give the exponent.
        const int digits = DecimalDigits(f >> shift);
        exponent = digits - 1;
        if (digits <= SignificantDigits::Count) {
            const Wide scaled = Wide{f} * PowersOfTen[SignificantDigits::Count - digits];
            q = static_cast<std::uint64_t>(scaled >> shift);
            if (shift > 0) {
                const Wide whole = Wide{1} << shift;
                q = RoundedHalfEven(q, scaled & (whole - 1), whole);
            }
        } else {
            // 19 or 20 digits: the fraction, if any, is at most 4 bits, and the divisor small.
            const std::uint64_t divisor = PowersOfTen[digits - SignificantDigits::Count] << shift;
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
            return false;
        }
        const Wide whole = Wide{1} << shift;
        q = RoundedHalfEven(q, scaled & (whole - 1), whole);
    }
    if (q == Above18Digits) {
        q = Smallest18Digits;
        ++exponent;
    }
    out = {q, exponent};
    return true;
}

} // namespace

DecimalSignificand SignificandOf(Amount x) {
    const Amount magnitude = std::fabs(x);
    if (magnitude == 0)
        return {0, 0};
    if (DecimalSignificand out{}; IntegerSignificand(magnitude, out))
        return out;
    // std::to_chars, unlike snprintf, writes "." whatever the process locale, so the digits and
    // the exponent stand at fixed places: "d.ddddddddddddddddde+X". The shape is checked rather
    // than the value: an infinity can pass for finite where the x87 unit is emulated.
    constexpr int Count = SignificantDigits::Count;
    char text[48];
    const auto [end, error] = std::to_chars(text, text + sizeof text, magnitude,
                                            std::chars_format::scientific, Count - 1);
    if (error != std::errc() || end - text < Count + 3 || text[1] != '.')
        throw ConversionError("An infinity or a NaN has no significant digits");
    DecimalSignificand out{static_cast<std::uint64_t>(text[0] - '0'), 0};
    for (const char* digit = text + 2; digit != text + Count + 1; ++digit)
        out.significand = out.significand * 10 + static_cast<std::uint64_t>(*digit - '0');
    const char* power = text + Count + 2;
    if (*power == '+')
        ++power;
    std::from_chars(power, end, out.exponent);
    return out;
}

void WriteEighteenDigits(char* out, std::uint64_t n) {
    // Two halves of nine digits, apart, so that neither waits for the other's divisions.
    constexpr std::uint64_t Half = PowersOfTen[9];
    WriteNineDigits(out, static_cast<std::uint32_t>(n / Half));
    WriteNineDigits(out + 9, static_cast<std::uint32_t>(n % Half));
}

SignificantDigits::SignificantDigits(Amount x) {
    static_assert(Count == 18);
    const DecimalSignificand d = SignificandOf(x);
    WriteEighteenDigits(digits.data(), d.significand);
    exponent = d.exponent;
}

} // namespace tutarix
