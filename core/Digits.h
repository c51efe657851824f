#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tutarix {

// 10^0 to 10^19, all that 64 bits hold.
inline constexpr std::array<std::uint64_t, 20> WholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// Whether c is one of the digits 0 to 9 that amounts are written in. Unlike std::isdigit it
// takes a char as it comes, a byte of UTF-8 included, and never looks at the locale.
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number of decimal digits of n >= 1: log10(2) is about 1233 / 4096, which makes an estimate
// from the number of bits that is exact or one short.
constexpr int DigitsOf(std::uint64_t n) {
    const int estimate = (std::bit_width(n) * 1233) >> 12;
    return estimate + (n >= WholePowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

} // namespace tutarix
