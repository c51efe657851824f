#include "app/WordsTableWriter.h"

#include "app/RawIo.h"

namespace tutarix {

using rawio::BlockSize;
using rawio::writeAll;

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
    if (m_error == 0)
        m_error = writeAll(m_fd, m_buffer);
    m_buffer.clear();
    return m_error == 0;
}

} // namespace tutarix
