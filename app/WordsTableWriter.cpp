#include "app/WordsTableWriter.h"

#include "app/RawIo.h"
#include "spelling/Windows1254.h"

#include <fcntl.h>

namespace tutarix {

using rawio::BlockSize;

WordsTableWriter::WordsTableWriter(int fd)
    : m_fd(fd) {
    // A line is far below a block: the buffer never grows past this.
    m_lines.reserve(2 * BlockSize);
#ifdef F_SETPIPE_SZ
    // A pipe of several blocks takes the next block while its reader still reads the ones before,
    // instead of putting the program to sleep and waking it for every block. Where the output is
    // no pipe or the pipe may not grow, nothing changes.
    fcntl(fd, F_SETPIPE_SZ, static_cast<int>(16 * BlockSize));
#endif
}

void WordsTableWriter::write(const AmountRow& row) {
    m_lines += row.tl.text();
    m_lines += '\t';
    m_lines += row.ytl.text();
    m_lines += '\t';
    // The labels' words, in their Windows-1254 bytes.
    AppendWindows1254AsUtf8(m_lines, row.tlWords.text());
    m_lines += '\t';
    AppendWindows1254AsUtf8(m_lines, row.ytlWords.text());
    m_lines += '\n';
    wrote();
}

void WordsTableWriter::writeBlank() {
    m_lines += '\n';
    wrote();
}

void WordsTableWriter::wrote() {
    if (m_lines.size() >= BlockSize)
        flush();
}

bool WordsTableWriter::flush() {
    if (m_error == 0)
        m_error = rawio::WriteAll(m_fd, m_lines);
    m_lines.clear();
    return m_error == 0;
}

} // namespace tutarix
