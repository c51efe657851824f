#pragma once

#include <string>

namespace tutarix {

// The user's decimal and thousands separators, UTF-8; either may be more than one byte.
struct Separators {
    std::string decimal;
    std::string thousands;
};

} // namespace tutarix
