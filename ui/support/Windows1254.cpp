/*
 * Turns each byte into one UTF-16 unit by table lookup.
 */
#include "ui/support/Windows1254.h"

#include "spelling/Windows1254.h"

namespace tutarix {

QString FromWindows1254(std::string_view bytes) {
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    // A plain char may be negative and would index before the table.
    for (const char byte : bytes)
        *out++ = Windows1254Characters[static_cast<unsigned char>(byte)];
    return text;
}

} // namespace tutarix
