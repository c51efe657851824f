/*
 * Converts test texts between UTF-8 and Windows-1254 through ICU and throws when ICU reports a
 * failure.
 */
#include "Cp1254.h"

#include <stdexcept>

#include <unicode/ucnv.h>

namespace tutarix::test {

namespace {

std::string Convert(const char* to, const char* from, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // A Windows-1254 byte takes at most three bytes in UTF-8, so four for each input byte are
    // enough both ways; the extra four keep the buffer from being empty for an empty text.
    std::string out(text.size() * 4 + 4, '\0');
    const int32_t n = ucnv_convert(to, from, out.data(), static_cast<int32_t>(out.size()),
                                   text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

} // namespace

std::string Cp1254(std::string_view utf8) {
    return Convert("windows-1254", "UTF-8", utf8);
}

icu::UnicodeString FromCp1254(std::string_view bytes) {
    return icu::UnicodeString::fromUTF8(Convert("UTF-8", "windows-1254", bytes));
}

} // namespace tutarix::test
