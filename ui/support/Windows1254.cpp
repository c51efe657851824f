#include "ui/support/Windows1254.h"

#include <QStringDecoder>

#include <array>
#include <cstddef>

namespace tutarix {

QString FromWindows1254(std::string_view bytes) {
    // Windows-1254 has one byte a character and no state between them, so a byte decodes alone as
    // within a text: the 256 characters are decoded once, and a text is looked up byte by byte.
    // Where Qt has no decoder for it (built without ICU), every character is empty, as every text.
    static const std::array<QString, 256> characters = [] {
        QStringDecoder windows1254("windows-1254");
        std::array<QString, 256> decoded;
        for (std::size_t b = 0; b < decoded.size(); ++b) {
            const char byte = static_cast<char>(b);
            decoded[b] = windows1254.decode(QByteArrayView(&byte, 1));
        }
        return decoded;
    }();
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes)
        text += characters[static_cast<unsigned char>(byte)];
    return text;
}

} // namespace tutarix
