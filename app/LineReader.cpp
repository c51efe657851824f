/*
 * Splits what a descriptor delivers into lines, handing out views into one buffer instead of
 * copies. next() searches the unread bytes, from m_begin up to m_end, and calls fill() when they
 * hold no newline. fill() moves those bytes and may reallocate, which ends the life of earlier
 * views. The end of input and a read error both set m_eof; m_error tells them apart.
 */
#include "app/LineReader.h"

#include "app/RawIo.h"

#include <cerrno>
#include <cstring>

namespace tutarix {

using rawio::BlockSize;
using rawio::ReadSome;

LineReader::LineReader(int fd)
    : m_fd(fd)
    , m_buffer(BlockSize) {}

bool LineReader::next(std::string_view& line) {
    for (;;) {
        const char* begin = m_buffer.data() + m_begin;
        const std::size_t size = m_end - m_begin;
        const void* newline = std::memchr(begin, '\n', size);
        if (newline || (m_eof && size > 0)) {
            std::size_t length =
                newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin)
                        : size;
            // Steps past the newline before the '\r' is trimmed: "12\r\n" advances by 4 but yields
            // "12".
            m_begin += newline ? length + 1 : length;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            line = std::string_view(begin, length);
            return true;
        }
        if (m_eof || !fill())
            return false;
    }
}

// Moves the start of a line to the front and reads after it, growing the buffer for a line
// longer than a block.
bool LineReader::fill() {
    const std::size_t kept = m_end - m_begin;
    std::memmove(m_buffer.data(), m_buffer.data() + m_begin, kept);
    m_begin = 0;
    m_end = kept;
    // Keeps at least half a block free: 40000 bytes kept of 65536 leave 25536, so the buffer
    // doubles. A read of size zero would look like the end of input.
    if (m_buffer.size() - m_end < BlockSize / 2)
        m_buffer.resize(m_buffer.size() * 2);
    if (beforeRead)
        beforeRead();
    long got = 0;
    do {
        got = ReadSome(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        m_error = got < 0 ? errno : 0;
        m_eof = true;
        // A clean end gives true, so next() loops once more and delivers an unterminated last
        // line.
        return m_error == 0;
    }
    m_end += static_cast<std::size_t>(got);
    return true;
}

} // namespace tutarix
