#pragma once

#include "core/ConversionError.h"

#include <string>
#include <string_view>

namespace tutarix {

// A text that does not read as an amount. The message quotes the text less its thousands
// separators, as the reading saw it.
class NotANumber : public ConversionError {
public:
    explicit NotANumber(std::string_view text)
        : ConversionError("'" + std::string(text) + "' is not a valid floating point value") {}
};

} // namespace tutarix
