#include "app/WordsDecoder.h"

#include "spelling/TurkishLetter.h"
#include "ui/support/Windows1254.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace tutarix {

WordsDecoder::WordsDecoder() {
    // One byte a character, no state between them: a byte decodes alone as within a text.
    for (std::size_t b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QByteArray utf8 = FromWindows1254(std::string_view(&byte, 1)).toUtf8();
        if (utf8.isEmpty() || utf8.size() > 3)
            return;
        std::uint64_t character = std::uint64_t(utf8.size()) << 56;
        for (qsizetype i = 0; i < utf8.size(); ++i)
            character |= std::uint64_t{static_cast<unsigned char>(utf8[i])} << (8 * i);
        m_characters[b] = character;
    }
    m_valid = true;
    // The words hold ASCII and the Turkish letters: where each decodes as the spellers write it,
    // so does every word.
    m_decodesAsSpelled = true;
    for (std::size_t b = 0; b < 0x80; ++b)
        m_decodesAsSpelled =
            m_decodesAsSpelled && m_characters[b] == ((std::uint64_t{1} << 56) | b);
    for (const TurkishLetter& letter : TurkishLetters) {
        const std::uint64_t character = m_characters[letter.windows1254];
        m_decodesAsSpelled = m_decodesAsSpelled && character >> 56 == letter.utf8.size() &&
                             std::memcmp(&character, letter.utf8.data(), letter.utf8.size()) == 0;
    }
    if (m_decodesAsSpelled)
        return;
    constexpr std::uint64_t Bytes = (std::uint64_t{1} << 56) - 1;
    m_pairs = std::make_unique_for_overwrite<std::uint64_t[]>(256 * 256);
    for (std::size_t first = 0; first < 256; ++first) {
        const std::uint64_t a = m_characters[first];
        for (std::size_t second = 0; second < 256; ++second) {
            const std::uint64_t b = m_characters[second];
            m_pairs[second << 8 | first] =
                ((a & Bytes) | (b & Bytes) << (8 * (a >> 56))) + (b & ~Bytes) + (a & ~Bytes);
        }
    }
}

char* WordsDecoder::toUtf8(std::string_view words, char* to) const {
    static_assert(std::endian::native == std::endian::little);
    // Eight bytes stored at once and the end advanced by the size in the top byte: no branch
    // that the mix of ASCII and Turkish letters would make the processor guess wrong.
    const auto store = [&to](std::uint64_t characters) {
        std::memcpy(to, &characters, sizeof characters);
        to += characters >> 56;
    };
    const char* from = words.data();
    const char* const end = from + words.size();
    if (!m_pairs) {
        for (; from != end; ++from)
            store(m_characters[static_cast<unsigned char>(*from)]);
        return to;
    }
    // Four pairs at a time, their look-ups apart from one another.
    for (; end - from >= 8; from += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, from, sizeof eight);
        const std::uint64_t a = m_pairs[eight & 0xffff];
        const std::uint64_t b = m_pairs[eight >> 16 & 0xffff];
        const std::uint64_t c = m_pairs[eight >> 32 & 0xffff];
        const std::uint64_t d = m_pairs[eight >> 48];
        store(a);
        store(b);
        store(c);
        store(d);
    }
    for (; end - from >= 2; from += 2) {
        std::uint16_t two = 0;
        std::memcpy(&two, from, sizeof two);
        store(m_pairs[two]);
    }
    if (from != end)
        store(m_characters[static_cast<unsigned char>(*from)]);
    return to;
}

} // namespace tutarix
