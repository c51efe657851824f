/*
 * Turns a failed CheckedIndex into a ConversionError that names the index and range.
 */
#include "spelling/CheckedIndex.h"

#include "core/ConversionError.h"

#include <string>

namespace tutarix {

void detail::ThrowIndexOutOfRange(const char* what, std::uint64_t index, std::size_t size) {
    // Index 8 of 8 reports 0..7; size must be nonzero.
    throw ConversionError(std::string("Internal error: the ") + what + " " + std::to_string(index) +
                          " is outside 0.." + std::to_string(size - 1));
}

} // namespace tutarix
