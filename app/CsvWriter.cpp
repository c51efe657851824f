/*
 * Each field goes straight into the output's pending text, and endRecord() closes the record
 * before a full block may be sent.
 */
#include "app/CsvWriter.h"

namespace tutarix {

CsvWriter::CsvWriter(char separator, std::string_view lineEnd, int fd)
    : m_separator(separator)
    , m_lineEnd(lineEnd)
    , m_output(fd) {}

void CsvWriter::field(std::string_view text) {
    std::string& records = m_output.pending();
    // A flag tells the first field, since that one may be empty: "" and "b" give ",b".
    if (m_inRecord)
        records += m_separator;
    m_inRecord = true;
    // By hand: find_first_of searches the set with memchr for every byte.
    bool quoted = false;
    for (const char c : text)
        quoted = quoted || c == m_separator || c == '"' || c == '\r' || c == '\n';
    if (!quoted) {
        records += text;
        return;
    }
    // Quotes inside are doubled: a"b becomes "a""b".
    records += '"';
    for (const char c : text) {
        if (c == '"')
            records += '"';
        records += c;
    }
    records += '"';
}

void CsvWriter::endRecord() {
    m_output.pending() += m_lineEnd;
    m_inRecord = false;
    m_output.sendFull();
}

} // namespace tutarix
