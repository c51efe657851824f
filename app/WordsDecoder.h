#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tutarix {

// Decodes word texts from Windows-1254 to UTF-8 as the word labels do, through Qt's decoder;
// each byte is decoded once, up front, so that a line costs a table look-up a byte.
class WordsDecoder {
public:
    WordsDecoder();

    // False where Qt has no Windows-1254 decoder (built without ICU): the labels show nothing.
    bool isValid() const { return m_valid; }

    void appendUtf8(std::string& out, std::string_view words) const;

private:
    // The UTF-8 form of each byte: at most three bytes, as every character of the code page is
    // in the Basic Multilingual Plane.
    struct Character {
        char bytes[3];
        unsigned char size;
    };
    std::array<Character, 256> m_characters{};
    bool m_valid = false;
    // Whether every ASCII byte decodes to itself, as in every Windows code page.
    bool m_asciiKept = true;
};

} // namespace tutarix
