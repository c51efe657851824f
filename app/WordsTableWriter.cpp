/*
 * Builds each table line in place at the end of the output's pending text, and calls sendFull only
 * once the newline has closed the line.
 */
#include "app/WordsTableWriter.h"

#include "spelling/Windows1254.h"

namespace tutarix {

WordsTableWriter::WordsTableWriter(int fd)
    : m_output(fd) {}

void WordsTableWriter::write(const AmountRow& row) {
    std::string& lines = m_output.pending();
    lines += row.tl.text();
    lines += '\t';
    lines += row.ytl.text();
    lines += '\t';
    // The labels' words, in their Windows-1254 bytes.
    AppendWindows1254AsUtf8(lines, row.tlWords.text());
    lines += '\t';
    AppendWindows1254AsUtf8(lines, row.ytlWords.text());
    lines += '\n';
    m_output.sendFull();
}

void WordsTableWriter::writeBlank() {
    // The newline stands alone, without the three tabs that separate the columns of an amount's
    // line.
    m_output.pending() += '\n';
    m_output.sendFull();
}

} // namespace tutarix
