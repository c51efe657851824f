// For every finite amount, the display form reads back to itself, its 18 digits are glibc's, and
// the TL and YTL forms of the same amount agree within what each shows.
#include "FuzzInput.h"

#include "core/AmountReading.h"
#include "core/ConversionError.h"
#include "core/DecimalDigits.h"
#include "core/DisplayForm.h"
#include "core/IntegerSignificand.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

using namespace tutarix;

namespace {

void ExpectStable(Amount x, Decimals decimals, const Separators& s) {
    const std::string shown = FormatAmount(x, decimals, s);
    const Amount reading = ReadAmount(shown, s);
    if (FormatAmount(reading, decimals, s) != shown)
        fuzz::Fail("a display form does not read back to itself");
    if (shown.find("inf") != std::string::npos || shown.find("nan") != std::string::npos)
        fuzz::Fail("a display form shows inf or nan");
}

// The 18 digits worked out in integers for everyday amounts must be those of glibc's general
// conversion, to the last digit and tie.
void ExpectDigitsAsGlibc(Amount x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(x));
    std::uint64_t significand = 0;
    for (const char* c = text; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9')
            significand = significand * 10 + static_cast<std::uint64_t>(*c - '0');
    }
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    const DecimalSignificand d = SignificandOf(x);
    if (x != 0 && (d.significand != significand || d.exponent != exponent))
        fuzz::Fail("the 18 digits of an amount differ from glibc's");
    // The integer digits themselves, for every amount from 0.01 to 2^64 and for no other; the
    // amount nearest to 0.01 lies just below it.
    const Amount magnitude = std::fabs(x);
    const std::optional<DecimalSignificand> exact = IntegerSignificand(magnitude);
    if (exact.has_value() != (magnitude > 0.01L && magnitude < 0x1p64L))
        fuzz::Fail("the integer digits do not cover exactly the amounts from 0.01 to 2^64");
    if (exact && (exact->significand != significand || exact->exponent != exponent))
        fuzz::Fail("the integer digits of an amount differ from glibc's");
}

// An amount of the shapes people type and the conversions give, where the exact integer paths
// take over: whole, whole kurus, halves, near 10^15 and 10^18 and the powers of two, negative.
Amount ShapedAmount(fuzz::FuzzInput& input) {
    std::uint64_t n = 0;
    for (int i = 0; i < 8; ++i)
        n = n << 8 | input.byte();
    const std::uint8_t shape = input.byte();
    const int digits = 1 + input.byte() % 20;
    std::uint64_t limit = 1;
    for (int i = 1; i < digits && limit <= UINT64_MAX / 10; ++i)
        limit *= 10;
    const Amount whole = static_cast<Amount>(n % limit);
    Amount x = whole;
    switch (shape % 8) {
    case 0:
        break;
    case 1:
        x = whole / 100;
        break;
    case 2:
        x = whole + 0.5L;
        break;
    case 3:
        x = whole / 100 + 0.005L;
        break;
    case 4:
        x = 1e15L + (whole / 1e6L - 5e3L);
        break;
    case 5:
        x = 1e18L + (whole / 1e3L - 5e6L);
        break;
    case 6:
        x = std::ldexp(1.0L, static_cast<int>(n % 140) - 70) + (shape >> 4) - 8;
        break;
    default:
        x = whole * 1e6L / 100;
        break;
    }
    return shape & 0x80 ? -x : x;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Separators& s = input.separators();
    // Arithmetic turns the encodings that no computation produces into NaN.
    const Amount x = input.byte() % 2 ? ShapedAmount(input) : input.amountBits() * 1.0L;
    if (!std::isfinite(x)) {
        for (const Decimals decimals : {Decimals::Two, Decimals::AsNeeded}) {
            try {
                FormatAmount(x, decimals, s);
                fuzz::Fail("an infinity or a NaN was given a display form");
            } catch (const ConversionError&) {
            }
        }
        return 0;
    }
    ExpectDigitsAsGlibc(x);
    ExpectStable(x, Decimals::Two, s);
    ExpectStable(x, Decimals::AsNeeded, s);

    const std::string ytl = FormatAmount(x, Decimals::Two, s);
    const std::string tl = FormatAmount(x, Decimals::AsNeeded, s);
    // Two decimals, or 15 significant digits in the exponent form, against up to 15 digits.
    const Amount tolerance = 0.006L + 2e-14L * std::fabs(x);
    if (std::fabs(ReadAmount(ytl, s) - ReadAmount(tl, s)) > tolerance)
        fuzz::Fail("the TL and YTL forms of one amount disagree");
    if (ytl.starts_with("-") && !tl.starts_with("-"))
        fuzz::Fail("the YTL form is negative and the TL form is not");
    return 0;
}
