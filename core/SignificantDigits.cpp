#include "core/SignificantDigits.h"

#include "core/ConversionError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tutarix {

SignificantDigits::SignificantDigits(Amount x) {
    // std::to_chars, unlike snprintf, writes "." whatever the process locale, so the digits and
    // the exponent stand at fixed places: "d.ddddddddddddddddde+X". The shape is checked rather
    // than the value: an infinity can pass for finite where the x87 unit is emulated.
    char text[48];
    const auto [end, error] = std::to_chars(text, text + sizeof text, std::fabs(x),
                                            std::chars_format::scientific, Count - 1);
    if (error != std::errc() || end - text < Count + 3 || text[1] != '.')
        throw ConversionError("An infinity or a NaN has no significant digits");
    digits[0] = text[0];
    std::copy(text + 2, text + Count + 1, digits.begin() + 1);
    const char* power = text + Count + 2;
    if (*power == '+')
        ++power;
    exponent = 0;
    std::from_chars(power, end, exponent);
}

} // namespace tutarix
