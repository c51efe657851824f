#include "core/DecimalDigits.h"
#include "core/ConversionError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

struct DigitsCase {
    Amount amount;
    const char* digits;
    int exponent;
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
    *os << c.digits << "e" << c.exponent;
}

class DecimalDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(DecimalDigitsTest, EighteenDigitsCorrectlyRounded) {
    const DecimalDigits d(GetParam().amount);
    EXPECT_EQ(std::string(d.digits.begin(), d.digits.end()), GetParam().digits);
    EXPECT_EQ(d.exponent, GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, DecimalDigitsTest,
    ::testing::Values(
        DigitsCase{0, "000000000000000000", 0}, DigitsCase{1, "100000000000000000", 0},
        DigitsCase{2.5L, "250000000000000000", 0}, DigitsCase{-2.5L, "250000000000000000", 0},
        DigitsCase{0.1L, "100000000000000000", -1}, DigitsCase{2.0L / 3, "666666666666666667", -1},
        DigitsCase{15e14L, "150000000000000000", 15},
        DigitsCase{1234567890123456789012.0L, "123456789012345679", 21},
        // Just below one half the 18 digits round up to it, and the TL words say "Bir".
        DigitsCase{0.5L - std::ldexp(1.0L, -64), "500000000000000000", -1},
        DigitsCase{0.5L - std::ldexp(1.0L, -60), "499999999999999999", -1},
        DigitsCase{std::numeric_limits<Amount>::max(), "118973149535723177", 4932},
        DigitsCase{std::numeric_limits<Amount>::denorm_min(), "364519953188247460", -4951},
        DigitsCase{-0.0L, "000000000000000000", 0}, DigitsCase{0.01L, "100000000000000000", -2},
        DigitsCase{0.015L, "150000000000000000", -2}, DigitsCase{0.995L, "995000000000000000", -1},
        DigitsCase{12345678901234.56L, "123456789012345600", 13},
        DigitsCase{99999999999999.99L, "999999999999999900", 13},
        DigitsCase{999999999999999.9L, "999999999999999900", 14},
        DigitsCase{999999999999999999.0L, "999999999999999999", 17},
        // A tie at the eighteenth digit goes to the even one, as in glibc.
        DigitsCase{1e18L - 0.5L, "100000000000000000", 18},
        DigitsCase{1e18L - 1.5L, "999999999999999998", 17},
        DigitsCase{1e18L, "100000000000000000", 18},
        DigitsCase{1e18L + 1, "100000000000000000", 18},
        // Nineteen and twenty digits.
        DigitsCase{1000000000000000005.0L, "100000000000000000", 18},
        DigitsCase{1000000000000000015.0L, "100000000000000002", 18},
        DigitsCase{9999999999999999995.0L, "100000000000000000", 19},
        DigitsCase{0x1p63L, "922337203685477581", 18},
        DigitsCase{0x1p64L - 1, "184467440737095516", 19},
        DigitsCase{0x1p64L, "184467440737095516", 19},
        DigitsCase{12345678901234567850.0L, "123456789012345678", 19}));

// The digits of a long double as std::to_chars writes them, correctly rounded.
std::string CharsDigits(Amount x, int& exponent) {
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, std::fabs(x),
                                    std::chars_format::scientific, DecimalDigits::Count - 1)
                          .ptr;
    const std::string written(text, static_cast<std::size_t>(end - text));
    const std::size_t e = written.find('e');
    exponent = std::stoi(written.substr(e + 1));
    return written.substr(0, 1) + written.substr(2, e - 2);
}

void ExpectCharsDigits(Amount x) {
    const DecimalDigits d(x);
    int exponent = 0;
    const std::string expected = CharsDigits(x, exponent);
    ASSERT_EQ(std::string(d.digits.begin(), d.digits.end()), expected) << static_cast<double>(x);
    ASSERT_EQ(d.exponent, exponent) << expected;
}

// Amounts from 0.01 to 2^64, whole amounts and whole kurus among them, take a path of their own
// in integers; it gives the digits that std::to_chars gives, at every size and round every
// boundary.
TEST(DecimalDigits, TheSameDigitsAsToCharsEverywhere) {
    std::vector<Amount> amounts;
    for (int k = -70; k <= 70; ++k) {
        const Amount p = std::ldexp(1.0L, k);
        for (const Amount x : {p, p - 1, p + 1, p / 3, std::nextafter(p, Amount{0}),
                               std::nextafter(p, std::numeric_limits<Amount>::infinity())})
            amounts.push_back(x);
    }
    for (int k = -25; k <= 25; ++k) {
        const Amount p = std::pow(10.0L, static_cast<Amount>(k));
        for (const Amount x : {p, p / 2, p * 5, p * 1.5L, p * 9.5L, std::nextafter(p, Amount{0}),
                               std::nextafter(p, std::numeric_limits<Amount>::infinity())})
            amounts.push_back(x);
    }
    std::mt19937_64 random(2005);
    for (int i = 0; i < 400000; ++i) {
        const std::uint64_t bits = random();
        const std::uint64_t wide = bits >> (random() % 64);
        switch (i % 5) {
        case 0: // whole kurus below 10^18 kurus
            amounts.push_back(static_cast<Amount>(bits % 1000000000000000000ULL) / 100);
            break;
        case 1: // whole amounts of every size up to 2^64
            amounts.push_back(static_cast<Amount>(wide));
            break;
        case 2: // a few decimals
            amounts.push_back(static_cast<Amount>(wide % 100000000000ULL) /
                              std::pow(10.0L, static_cast<Amount>(random() % 20)));
            break;
        case 3: // a half, a quarter or an eighth more than a whole number
            amounts.push_back(static_cast<Amount>(wide >> 3) + (bits & 7) / 8.0L);
            break;
        default: // any finite amount of the range
            amounts.push_back(std::ldexp(static_cast<Amount>(bits | (1ULL << 63)),
                                         static_cast<int>(random() % 200) - 140));
            break;
        }
    }
    for (const Amount x : amounts) {
        ExpectCharsDigits(x);
        ExpectCharsDigits(-x);
    }
}

TEST(DecimalDigits, AnInfinityOrANaNHasNone) {
    for (const Amount x :
         {std::numeric_limits<Amount>::infinity(), -std::numeric_limits<Amount>::infinity(),
          std::numeric_limits<Amount>::quiet_NaN()})
        EXPECT_THROW(DecimalDigits{x}, ConversionError);
}

} // namespace
} // namespace tutarix
