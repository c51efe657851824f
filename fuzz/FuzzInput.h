#pragma once

#include "core/Amount.h"
#include "core/Separators.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tutarix::fuzz {

// Reads the fuzzer's bytes front to back; past the end it gives zeros.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    std::string_view bytes(std::size_t n) {
        n = std::min(n, m_size - std::min(m_at, m_size));
        const std::string_view out(reinterpret_cast<const char*>(m_data + m_at), n);
        m_at += n;
        return out;
    }

    std::string_view rest() { return bytes(m_size); }

    // Any bit pattern of the 80-bit format, the invalid encodings included.
    Amount amountBits() {
        Amount x = 0;
        const std::string_view raw = bytes(10);
        std::memcpy(&x, raw.data(), raw.size());
        return x;
    }

    // A set of separators: Turkish, English, or of several bytes each.
    const Separators& separators() {
        static const std::array<Separators, 3> all = {Separators{",", "."}, Separators{".", ","},
                                                      Separators{"\xD9\xAB", "\xE2\x80\x99"}};
        return all[byte() % all.size()];
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A broken invariant: stop with a message the fuzzer keeps beside the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace tutarix::fuzz
