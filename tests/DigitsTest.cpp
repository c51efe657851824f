#include "core/Digits.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

// At each power of ten and one below it, where an estimate from the number of bits is one
// short, and at the ends of the range.
TEST(DigitsOf, CountsEveryDigitAtEachPowerOfTen) {
    EXPECT_EQ(DigitsOf(1), 1);
    for (int k = 1; k < 20; ++k) {
        const std::uint64_t power = WholePowersOfTen[static_cast<std::size_t>(k)];
        EXPECT_EQ(DigitsOf(power - 1), k) << power - 1;
        EXPECT_EQ(DigitsOf(power), k + 1) << power;
        EXPECT_EQ(DigitsOf(power + 1), k + 1) << power + 1;
        EXPECT_EQ(DigitsOf(power), static_cast<int>(std::to_string(power).size()));
    }
    EXPECT_EQ(DigitsOf(std::numeric_limits<std::uint64_t>::max()), 20);
}

// The ten ASCII digits and no other byte: no other locale's digits, no byte of a UTF-8 one.
TEST(IsDigit, TakesTheTenAsciiDigitsAlone) {
    for (int c = std::numeric_limits<char>::min(); c <= std::numeric_limits<char>::max(); ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(IsDigit(ch), std::string("0123456789").find(ch) != std::string::npos) << c;
    }
}

} // namespace
} // namespace tutarix
