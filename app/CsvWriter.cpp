#include "app/CsvWriter.h"

#include "app/RawIo.h"

namespace tutarix {

using rawio::BlockSize;

CsvWriter::CsvWriter(char separator, std::string_view lineEnd, int fd)
    : m_separator(separator)
    , m_lineEnd(lineEnd)
    , m_fd(fd) {
    m_records.reserve(2 * BlockSize);
}

void CsvWriter::field(std::string_view text) {
    if (m_inRecord)
        m_records += m_separator;
    m_inRecord = true;
    // By hand: find_first_of searches the set with memchr for every byte.
    bool quoted = false;
    for (const char c : text)
        quoted = quoted || c == m_separator || c == '"' || c == '\r' || c == '\n';
    if (!quoted) {
        m_records += text;
        return;
    }
    m_records += '"';
    for (const char c : text) {
        if (c == '"')
            m_records += '"';
        m_records += c;
    }
    m_records += '"';
}

void CsvWriter::endRecord() {
    m_records += m_lineEnd;
    m_inRecord = false;
    if (m_records.size() >= BlockSize)
        flush();
}

bool CsvWriter::flush() {
    if (m_error == 0)
        m_error = rawio::WriteAll(m_fd, m_records);
    m_records.clear();
    return m_error == 0;
}

} // namespace tutarix
