#pragma once

#include "core/ConversionError.h"

#include <string>
#include <string_view>

namespace tutarix {

// An amount too large for the YTL words. The speller names it in the C form; whoever read it from
// a field names it again as the field shows it, so that the message quotes what the user sees.
class BeyondYtlWords : public ConversionError {
public:
    explicit BeyondYtlWords(std::string_view amount)
        : ConversionError("'" + std::string(amount) + "' is beyond the range of the YTL words") {}
};

} // namespace tutarix
