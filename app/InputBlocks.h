#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace tutarix {

// A file descriptor read in large blocks into one buffer, which keeps the bytes read and not yet
// taken: the line and CSV readers take what they parse from its front and ask for more where a
// line or record goes on past what has been read.
class InputBlocks {
public:
    explicit InputBlocks(int fd);

    // The bytes read and not yet taken, valid until the next fill().
    std::string_view pending() const { return {m_buffer.data() + m_begin, m_end - m_begin}; }
    void take(std::size_t bytes) { m_begin += bytes; }
    // Gives back the last byte taken, to be read again.
    void untake() { --m_begin; }

    // Moves the pending bytes to the front and reads after them, growing the buffer where it is
    // nearly full; false at the end of the input and on an error. beforeRead, where there is
    // one, is called first.
    bool fill(const std::function<void()>& beforeRead);
    bool ended() const { return m_eof; }
    // The error number of a read that failed, 0 when none did.
    int error() const { return m_error; }

private:
    int m_fd;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    int m_error = 0;
};

} // namespace tutarix
