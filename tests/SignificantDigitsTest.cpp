/*
 * Checks how an amount is broken into 18 decimal digits and a power of ten. The table's rows run
 * through one parameterised test, while the infinities and NaN, which have no digits, must make
 * the constructor throw.
 */
#include "core/SignificantDigits.h"
#include "core/ConversionError.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tutarix {
namespace {

struct DigitsCase {
    Amount amount;
    const char* digits;
    // The power of ten of the first digit, not of the last: 15E14 is 1.5E15, so its exponent is
    // 15. Zero has 0.
    int exponent;
};

void PrintTo(const DigitsCase& c, std::ostream* os) {
    *os << c.digits << "e" << c.exponent;
}

class SignificantDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(SignificantDigitsTest, EighteenDigitsCorrectlyRounded) {
    const SignificantDigits d(GetParam().amount);
    EXPECT_EQ(std::string(d.digits.begin(), d.digits.end()), GetParam().digits);
    EXPECT_EQ(d.exponent, GetParam().exponent);
}

// The sign leaves no trace in the digits, so -2.5 expects what 2.5 does. Two thirds ends in 7
// because its 19th digit, a 6, rounds the last one up.
INSTANTIATE_TEST_SUITE_P(
    Amounts, SignificantDigitsTest,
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
        DigitsCase{std::numeric_limits<Amount>::denorm_min(), "364519953188247460", -4951}));

TEST(SignificantDigits, AnInfinityOrANaNHasNone) {
    for (const Amount x :
         {std::numeric_limits<Amount>::infinity(), -std::numeric_limits<Amount>::infinity(),
          std::numeric_limits<Amount>::quiet_NaN()})
        EXPECT_THROW(SignificantDigits{x}, ConversionError);
}

} // namespace
} // namespace tutarix
