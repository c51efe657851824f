#pragma once

#include "spelling/Word.h"

#include <cstddef>
#include <string_view>

namespace tutarix {

// A letter of the words beyond ASCII, as Windows-1254 and UTF-8 write it.
struct TurkishLetter {
    unsigned char windows1254;
    std::string_view utf8;
};

// Every letter beyond ASCII that a word table holds: Ç, İ, Ü, ç, ö, ş, ı, ü.
inline constexpr TurkishLetter TurkishLetters[] = {
    {0xC7, "\xC3\x87"}, {0xDD, "\xC4\xB0"}, {0xDC, "\xC3\x9C"}, {0xE7, "\xC3\xA7"},
    {0xF6, "\xC3\xB6"}, {0xFE, "\xC5\x9F"}, {0xFD, "\xC4\xB1"}, {0xFC, "\xC3\xBC"},
};

// The UTF-8 form of a table word, worked out at compile time; a byte beyond ASCII that is no
// letter above does not compile.
constexpr Word InUtf8(const Word& word) {
    Word utf8;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto byte = static_cast<unsigned char>(word.data()[i]);
        if (byte < 0x80) {
            utf8 += static_cast<char>(byte);
            continue;
        }
        bool found = false;
        for (const TurkishLetter& letter : TurkishLetters) {
            if (letter.windows1254 == byte) {
                for (const char c : letter.utf8)
                    utf8 += c;
                found = true;
            }
        }
        if (!found)
            throw "a letter of the words has no UTF-8 form here";
    }
    return utf8;
}

} // namespace tutarix
