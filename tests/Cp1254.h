#pragma once

#include <string>
#include <string_view>

#include <unicode/unistr.h>

namespace tutarix::test {

// Windows-1254 bytes of a UTF-8 text, so that expected words can be written readably.
std::string Cp1254(std::string_view utf8);

// The Unicode text of Windows-1254 bytes.
icu::UnicodeString FromCp1254(std::string_view bytes);

} // namespace tutarix::test
