#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tutarix {

// Windows-1254, the code page of the word tables: one byte a character, no state between them,
// and every character in the Basic Multilingual Plane. This is the program's one table of it:
// the word labels decode their words with it, and the command line writes them in UTF-8 with it.
// A table of our own rather than a converter: ICU's costs a megabyte of memory at start-up for
// the 31 characters where the code page differs from Latin-1. The bytes that it leaves undefined
// decode to the control characters of the same number, as ICU decodes them.
inline constexpr std::array<char16_t, 256> Windows1254Characters = [] {
    std::array<char16_t, 256> characters{};
    for (std::size_t b = 0; b < characters.size(); ++b)
        characters[b] = static_cast<char16_t>(b);
    constexpr std::pair<unsigned char, char16_t> Differing[] = {
        {0x80, u'\u20AC'}, {0x82, u'\u201A'}, {0x83, u'\u0192'}, {0x84, u'\u201E'},
        {0x85, u'\u2026'}, {0x86, u'\u2020'}, {0x87, u'\u2021'}, {0x88, u'\u02C6'},
        {0x89, u'\u2030'}, {0x8A, u'\u0160'}, {0x8B, u'\u2039'}, {0x8C, u'\u0152'},
        {0x91, u'\u2018'}, {0x92, u'\u2019'}, {0x93, u'\u201C'}, {0x94, u'\u201D'},
        {0x95, u'\u2022'}, {0x96, u'\u2013'}, {0x97, u'\u2014'}, {0x98, u'\u02DC'},
        {0x99, u'\u2122'}, {0x9A, u'\u0161'}, {0x9B, u'\u203A'}, {0x9C, u'\u0153'},
        {0x9F, u'\u0178'}, {0xD0, u'\u011E'}, {0xDD, u'\u0130'}, {0xDE, u'\u015E'},
        {0xF0, u'\u011F'}, {0xFD, u'\u0131'}, {0xFE, u'\u015F'},
    };
    for (const auto& [byte, character] : Differing)
        characters[byte] = character;
    return characters;
}();

// Appends the UTF-8 form of Windows-1254 bytes to `utf8`.
void AppendWindows1254AsUtf8(std::string& utf8, std::string_view windows1254);

} // namespace tutarix
