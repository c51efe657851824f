#include "app/WordsDecoder.h"

#include "ui/Windows1254.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tutarix {

WordsDecoder::WordsDecoder() {
    // One byte a character, no state between them: a byte decodes alone as within a text.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QByteArray utf8 = fromWindows1254(std::string_view(&byte, 1)).toUtf8();
        if (utf8.isEmpty() || utf8.size() > 3)
            return;
        std::array<char, 4> bytes{};
        std::copy(utf8.begin(), utf8.end(), bytes.begin());
        std::memcpy(&m_characters[static_cast<std::size_t>(b)], bytes.data(), bytes.size());
        m_sizes[static_cast<std::size_t>(b)] = static_cast<unsigned char>(utf8.size());
    }
    m_valid = true;
}

void WordsDecoder::appendUtf8(std::string& out, std::string_view words) const {
    // Room for the longest form, then for each byte four bytes stored at once and the end
    // advanced by the character's size: no branch that the mix of ASCII and Turkish letters
    // would make the processor guess wrong.
    const std::size_t at = out.size();
    out.resize(at + 4 * words.size());
    char* to = out.data() + at;
    for (const char byte : words) {
        const auto b = static_cast<unsigned char>(byte);
        std::memcpy(to, &m_characters[b], sizeof m_characters[b]);
        to += m_sizes[b];
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

} // namespace tutarix
