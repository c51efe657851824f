#include "ui/Windows1254.h"

#include <QStringDecoder>

namespace tutarix {

QString fromWindows1254(std::string_view bytes) {
    // Windows-1254 has one byte a character, so the decoder never holds state between calls.
    static QStringDecoder windows1254("windows-1254");
    return windows1254.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace tutarix
