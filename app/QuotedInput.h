#pragma once

#include <string>
#include <string_view>

namespace tutarix {

// An input text quoted for a message on a terminal: in single quotes, control characters and
// bytes that are not UTF-8 written as escapes (\0, \t, \x1b, \xff; a backslash as \\), so that
// nothing the input holds reaches the terminal as a control sequence, and cut after
// QuotedInputLength characters with "…", so that a huge line makes a short message.
std::string QuotedInput(std::string_view text);

inline constexpr std::size_t QuotedInputLength = 60;

} // namespace tutarix
