/*
 * Pending bytes move to the front of the buffer and one read is appended after them, so a caller
 * can parse on across blocks.
 */
#include "app/InputBlocks.h"

#include "app/RawIo.h"

#include <cerrno>
#include <cstring>

namespace tutarix {

using rawio::BlockSize;

InputBlocks::InputBlocks(int fd)
    : m_fd(fd)
    , m_buffer(BlockSize) {}

bool InputBlocks::fill(const std::function<void()>& beforeRead) {
    const std::size_t kept = m_end - m_begin;
    std::memmove(m_buffer.data(), m_buffer.data() + m_begin, kept);
    m_begin = 0;
    m_end = kept;
    // With 40000 of 65536 bytes pending, the 25536 free are under half a block, so the buffer
    // doubles.
    if (m_buffer.size() - m_end < BlockSize / 2)
        m_buffer.resize(m_buffer.size() * 2);
    if (beforeRead)
        beforeRead();
    long got = 0;
    do {
        got = rawio::ReadSome(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
    } while (got < 0 && errno == EINTR);
    // An error also counts as the end; only error() tells them apart.
    if (got <= 0) {
        m_error = got < 0 ? errno : 0;
        m_eof = true;
        return false;
    }
    m_end += static_cast<std::size_t>(got);
    return true;
}

} // namespace tutarix
