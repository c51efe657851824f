#pragma once

#include <stdexcept>
#include <string>

namespace tutarix {

// The one error of the core: a text that is not a number, or an amount beyond what can be shown
// or spelled. Nothing in the core catches it; the window reports it to the user.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message)
        : std::runtime_error(message) {}
};

} // namespace tutarix
