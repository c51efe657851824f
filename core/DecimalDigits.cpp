#include "core/DecimalDigits.h"

#include "core/ConversionError.h"
#include "core/IntegerSignificand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>

namespace tutarix {

namespace {

constexpr auto& PowersOfTen = WholePowersOfTen;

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

} // namespace

DecimalSignificand SignificandOf(Amount x) {
    const Amount magnitude = std::fabs(x);
    if (magnitude == 0)
        return {0, 0};
    if (const std::optional<DecimalSignificand> exact = IntegerSignificand(magnitude))
        return *exact;
    // std::to_chars, unlike snprintf, writes "." whatever the process locale, so the digits and
    // the exponent stand at fixed places: "d.ddddddddddddddddde+X". The shape is checked rather
    // than the value: an infinity can pass for finite where the x87 unit is emulated.
    constexpr int Count = DecimalDigits::Count;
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

DecimalDigits::DecimalDigits(Amount x) {
    static_assert(Count == 18);
    const DecimalSignificand d = SignificandOf(x);
    WriteEighteenDigits(digits.data(), d.significand);
    exponent = d.exponent;
}

} // namespace tutarix
