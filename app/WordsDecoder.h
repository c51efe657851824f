#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tutarix {

// Decodes word texts from Windows-1254 to UTF-8 with the word labels' own decoding; each byte is
// decoded once, up front, so that a line costs a table look-up a byte.
class WordsDecoder {
public:
    WordsDecoder();

    // False where Qt has no Windows-1254 decoder (built without ICU): the labels show nothing.
    bool isValid() const { return m_valid; }

    void appendUtf8(std::string& out, std::string_view words) const;

private:
    // The UTF-8 form of each byte, padded to four bytes, and its size: at most three bytes, as
    // every character of the code page is in the Basic Multilingual Plane.
    std::array<std::uint32_t, 256> m_characters{};
    std::array<unsigned char, 256> m_sizes{};
    bool m_valid = false;
};

} // namespace tutarix
