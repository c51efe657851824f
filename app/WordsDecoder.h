#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tutarix {

// Decodes word texts from Windows-1254 to UTF-8 with the word labels' own decoding; each byte is
// decoded once, up front. Where the spellers' own UTF-8 words are what this decoding gives, as
// with every decoder of the code page, they are written as they are and nothing is decoded;
// elsewhere every pair of bytes is joined from the decoded ones, so that a line costs a table
// look-up for every two bytes.
class WordsDecoder {
public:
    WordsDecoder();

    // False where Qt has no Windows-1254 decoder (built without ICU): the labels show nothing.
    bool isValid() const { return m_valid; }
    // Whether the spellers' UTF-8 words are this decoding of their Windows-1254 ones.
    bool decodesAsSpelled() const { return m_decodesAsSpelled; }

    // The room that toUtf8 needs for words of so many bytes.
    static constexpr std::size_t utf8Room(std::size_t bytes) { return 3 * bytes + 8; }

    // Writes the UTF-8 form of the words at `to`, which has utf8Room(words.size()) bytes of
    // room; gives the end of what it wrote.
    char* toUtf8(std::string_view words, char* to) const;

private:
    // For each byte its UTF-8 form in the low bytes and its size in the top one: at most three
    // bytes, as every character of the code page is in the Basic Multilingual Plane.
    std::array<std::uint64_t, 256> m_characters{};
    // The same for each pair of bytes, read as a little-endian 16-bit number: both forms one
    // after the other, and the sum of their sizes. Only where the spellers' UTF-8
    // words are not this decoding.
    std::unique_ptr<std::uint64_t[]> m_pairs;
    bool m_valid = false;
    bool m_decodesAsSpelled = false;
};

} // namespace tutarix
