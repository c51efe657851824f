/*
 * Spells YTL amounts and single groups in Windows-1254 bytes from the shared table, and turns an
 * amount beyond the scale words into an error that quotes it.
 */
#include "spelling/YtlWords.h"

#include "core/ConversionError.h"
#include "spelling/BeyondYtlWords.h"
#include "spelling/WordBuffer.h"
#include "spelling/YtlWordTable.h"

#include <charconv>
#include <string_view>

namespace tutarix {

void ytlwords::ThrowOutOfRange(Amount x) {
    char text[64];
    // to_chars writes no closing zero, so the length is taken from the end it returns.
    const char* const end =
        std::to_chars(text, text + sizeof text, x, std::chars_format::general, 18).ptr;
    throw BeyondYtlWords(std::string_view(text, static_cast<std::size_t>(end - text)));
}

std::string GroupToWords(int n) {
    // Checked before the table is reached, so that the error quotes the number itself.
    if (n < 0 || n > 999)
        throw ConversionError("'" + std::to_string(n) + "' is not a group of three digits");
    WordBuffer out;
    ytlwords::AppendGroup(out, n, ytlwords::Windows1254Words);
    return out.str();
}

std::string YtlAmountToWords(Amount x) {
    WordBuffer out;
    ytlwords::AppendWords(out, x, ytlwords::Windows1254Words);
    return out.str();
}

} // namespace tutarix
