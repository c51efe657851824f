#pragma once

#include <string>
#include <string_view>

namespace tutarix {

// A text from the user (a line of the input, an amount or an option given) quoted for a message
// on a terminal: in single quotes, with whatever a terminal would act on or not show as it is
// written as escapes that printf and the shell's $'...' read back into the very bytes (\t, \n,
// \r, \x1b, \xe2\x80\xae for U+202E, \xff; a backslash as \\): control and format characters,
// line and paragraph separators, code points with no character, a combining mark that would join
// the quote or an escape, and bytes that are not UTF-8. Cut after QuotedInputLength characters
// with "…", so that a huge text makes a short message.
std::string QuotedInput(std::string_view text);

inline constexpr std::size_t QuotedInputLength = 60;

} // namespace tutarix
