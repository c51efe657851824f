#pragma once

#include "app/OutputBlocks.h"

#include <string>
#include <string_view>

namespace tutarix {

// Writes records of a CSV file as RFC 4180 asks: fields apart by the separator, a field that
// holds the separator, a quote or a line break in double quotes with its quotes doubled, each
// record ended by the line end given. Records gather in a buffer that goes out in large blocks.
class CsvWriter {
public:
    CsvWriter(char separator, std::string_view lineEnd, int fd);
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    // Text to go before the first record, as it is (a byte-order mark).
    void writeRaw(std::string_view text) { m_output.pending() += text; }
    void field(std::string_view text);
    void endRecord();

    // Sends what was written so far; false when the output failed (error() tells why).
    bool flush() { return m_output.flush(); }
    int error() const { return m_output.error(); }

private:
    char m_separator;
    std::string m_lineEnd;
    // Whether the record being written has a field yet.
    bool m_inRecord = false;
    OutputBlocks m_output;
};

} // namespace tutarix
