#pragma once

#include <cstddef>
#include <cstdint>

namespace tutarix {

namespace detail {
[[noreturn]] void ThrowIndexOutOfRange(const char* what, std::uint64_t index, std::size_t size);
} // namespace detail

// An index into a speller's table that comes from arithmetic on an amount: outside the table it
// is a bug, reported as ConversionError, never a read past the table.
inline std::size_t CheckedIndex(std::uint64_t index, std::size_t size, const char* what) {
    if (index >= size) [[unlikely]]
        detail::ThrowIndexOutOfRange(what, index, size);
    return static_cast<std::size_t>(index);
}

} // namespace tutarix
