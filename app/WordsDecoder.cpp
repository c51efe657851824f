#include "app/WordsDecoder.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tutarix {

WordsDecoder::WordsDecoder() {
    QStringDecoder windows1254("windows-1254");
    m_valid = windows1254.isValid();
    if (!m_valid)
        return;
    // One byte a character, no state between them: a byte decodes alone as within a text.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QByteArray utf8 = QString(windows1254.decode(QByteArrayView(&byte, 1))).toUtf8();
        Character& c = m_characters[static_cast<std::size_t>(b)];
        if (utf8.size() > qsizetype(sizeof c.bytes)) {
            m_valid = false;
            return;
        }
        std::copy(utf8.begin(), utf8.end(), c.bytes);
        c.size = static_cast<unsigned char>(utf8.size());
        if (b < 0x80 && (utf8.size() != 1 || utf8[0] != byte))
            m_asciiKept = false;
    }
}

void WordsDecoder::appendUtf8(std::string& out, std::string_view words) const {
    // Room for the longest form, then eight bytes at a time where all are ASCII (which the code
    // page keeps as they are) and the table for the rest: a copy of a fixed size compiles to a
    // single move, the end advancing by the character's own size.
    const std::size_t at = out.size();
    out.resize(at + 3 * words.size());
    char* to = out.data() + at;
    const char* from = words.data();
    const char* const end = from + words.size();
    while (from != end) {
        std::uint64_t eight = 0;
        if (m_asciiKept && end - from >= 8) {
            std::memcpy(&eight, from, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                std::memcpy(to, from, 8);
                to += 8;
                from += 8;
                continue;
            }
        }
        const Character& c = m_characters[static_cast<unsigned char>(*from++)];
        std::memcpy(to, c.bytes, sizeof c.bytes);
        to += c.size;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

} // namespace tutarix
