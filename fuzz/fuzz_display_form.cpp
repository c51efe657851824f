// For every finite amount, the display form reads back to itself, and the TL and YTL forms of
// the same amount agree within what each shows.
#include "FuzzInput.h"

#include "core/ConversionError.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace tutarix;

namespace {

void ExpectStable(Amount x, Decimals decimals, const Separators& s) {
    const std::string shown = FormatAmount(x, decimals, s);
    const Amount reading = ReadAmount(shown, s);
    if (FormatAmount(reading, decimals, s) != shown)
        fuzz::Fail("a display form does not read back to itself");
    std::string written;
    const DecimalAmount value = WriteAmount(written, {x}, 0, decimals, s);
    if (written != shown)
        fuzz::Fail("WriteAmount writes another text than FormatAmount");
    if (std::memcmp(&value.amount, &reading, 10) != 0)
        fuzz::Fail("WriteAmount gives another amount than the reading of its text");
    // The number of the form read goes on to the same form and amount, also converted between
    // TL and YTL.
    const DecimalAmount read = ReadDecimalAmount(shown, s);
    for (const int scale : {0, 6, -6}) {
        const Amount scaled = scale == 6  ? reading * TlPerYtl
                              : scale < 0 ? reading / TlPerYtl
                                          : reading;
        std::string expected;
        try {
            expected = FormatAmount(scaled, decimals, s);
        } catch (const ConversionError&) {
            expected = "overflow";
        }
        try {
            const DecimalAmount again = WriteAmount(written, read, scale, decimals, s);
            if (written != expected)
                fuzz::Fail("the digits of a number read give another text than the amount's");
            const Amount readAgain = ReadAmount(written, s);
            if (std::memcmp(&again.amount, &readAgain, 10) != 0)
                fuzz::Fail("WriteAmount of a number gives another amount than its text's");
        } catch (const ConversionError&) {
            if (expected != "overflow")
                fuzz::Fail("WriteAmount of a number fails where FormatAmount does not");
        }
    }
    if (shown.find("inf") != std::string::npos || shown.find("nan") != std::string::npos)
        fuzz::Fail("a display form shows inf or nan");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Separators& s = input.separators();
    // Arithmetic turns the encodings that no computation produces into NaN.
    const Amount x = input.amountBits() * 1.0L;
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
