#include "app/WordsTableWriter.h"

#include "app/RawIo.h"

#include <cerrno>

namespace tutarix {

using rawio::BlockSize;
using rawio::writeSome;

WordsTableWriter::WordsTableWriter(Currency entered, const Separators& separators,
                                   const WordsDecoder& decoder, int fd)
    : m_entry(entered, separators)
    , m_decoder(decoder)
    , m_fd(fd) {
    // A line is far below a block: the buffer never grows past its first size.
    m_buffer.reserve(2 * BlockSize);
}

void WordsTableWriter::write(std::string_view amount) {
    m_entry.enter(amount);
    const AmountRow& row = m_entry.row();
    m_buffer += row.tl.text();
    m_buffer += '\t';
    m_buffer += row.ytl.text();
    m_buffer += '\t';
    m_decoder.appendUtf8(m_buffer, row.tlWords.caption());
    m_buffer += '\t';
    m_decoder.appendUtf8(m_buffer, row.ytlWords.caption());
    m_buffer += '\n';
    if (m_buffer.size() >= BlockSize)
        flush();
}

void WordsTableWriter::writeBlank() {
    m_buffer += '\n';
    if (m_buffer.size() >= BlockSize)
        flush();
}

bool WordsTableWriter::flush() {
    std::size_t sent = 0;
    while (m_error == 0 && sent < m_buffer.size()) {
        const long n = writeSome(m_fd, m_buffer.data() + sent, m_buffer.size() - sent);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n == 0)
            m_error = EIO;
        else if (errno != EINTR)
            m_error = errno;
    }
    m_buffer.clear();
    return m_error == 0;
}

} // namespace tutarix
