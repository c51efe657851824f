#include "app/LineReader.h"

#include <cstring>

namespace tutarix {

LineReader::LineReader(int fd)
    : m_input(fd) {}

bool LineReader::next(std::string_view& line) {
    for (;;) {
        const std::string_view pending = m_input.pending();
        const void* newline = std::memchr(pending.data(), '\n', pending.size());
        if (newline || (m_input.ended() && !pending.empty())) {
            std::size_t length =
                newline
                    ? static_cast<std::size_t>(static_cast<const char*>(newline) - pending.data())
                    : pending.size();
            m_input.take(newline ? length + 1 : length);
            if (length > 0 && pending[length - 1] == '\r')
                --length;
            line = pending.substr(0, length);
            return true;
        }
        // At the end of the input the last line, if it has no "\n", is still to be given.
        if (m_input.ended() || (!m_input.fill(beforeRead) && m_input.error() != 0))
            return false;
    }
}

} // namespace tutarix
