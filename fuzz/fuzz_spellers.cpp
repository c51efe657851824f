// Both spellers over every bit pattern of the amount: the TL words always end in "TL" with no
// blank at either end and never two in a row; the YTL words come back or raise the conversion
// error.
#include "FuzzInput.h"

#include "core/ConversionError.h"
#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"

#include <cmath>
#include <string>

using namespace tutarix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Amount x = input.amountBits();

    const std::string tl = TlAmountToWords(x);
    if (!tl.ends_with("TL"))
        fuzz::Fail("TL words do not end in TL");
    if (tl.starts_with(" ") || tl.ends_with(" ") || tl.find("  ") != std::string::npos)
        fuzz::Fail("TL words have a blank at an end or two in a row");
    if (TlAmountToWords(-x) != tl)
        fuzz::Fail("TL words depend on the sign");

    try {
        const std::string ytl = YtlAmountToWords(x);
        if (!(std::fabs(x) < 1e18L))
            fuzz::Fail("YTL words for an amount beyond the scale words");
        if (ytl.starts_with("- ") != (x < 0))
            fuzz::Fail("YTL words have the wrong sign");
    } catch (const ConversionError&) {
        if (std::fabs(x) < 1e18L)
            fuzz::Fail("YTL words refused an amount in range");
    }
    return 0;
}
