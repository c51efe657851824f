#pragma once

#include "app/CsvRecord.h"
#include "app/InputBlocks.h"

#include <cstddef>
#include <functional>
#include <string>

namespace tutarix {

// Reads the records of a CSV file, as RFC 4180 writes them, from a file descriptor in large
// blocks: fields apart by a separator, a field in double quotes holding separators, line breaks
// and quotes (doubled) as its own, records ending in "\r\n" or "\n", the last one also at the end
// of the input. A byte-order mark before the first record is skipped. A quote inside a field that
// does not begin with one is taken as it is, as spreadsheets take it.
//
// Memory holds one block and one record at most: a record of more than MaxRecordBytes bytes
// stops the reading with a fault, as do a quoted field that the input ends in and a closing
// quote followed by anything but a separator or a line end.
class CsvReader {
public:
    static constexpr std::size_t MaxRecordBytes = std::size_t{1} << 20;

    // A separator of 0 is found in the first record: of a comma, a semicolon and a tab, the one
    // that stands most often outside quotes there; on a tie the tab, then the semicolon (a comma
    // may stand in a decimal), and a comma where none stands.
    CsvReader(int fd, char separator);

    // The next record; false at the end of the input, on a fault and on an error.
    bool next(CsvRecord& record);

    char separator() const { return m_separator; }
    bool hadByteOrderMark() const { return m_byteOrderMark; }
    // The records read so far, the one just read included: its row in a sheet.
    std::size_t row() const { return m_row; }
    // What is wrong with the input where the reading stopped, naming its row and line, or
    // nothing.
    const std::string& fault() const { return m_fault; }
    // The error number of a read that failed, 0 when none did.
    int error() const { return m_input.error(); }

    // Called before each read that may wait for more input, as LineReader's is.
    std::function<void()> beforeRead;

private:
    bool fill();
    bool available();
    void start();
    char foundSeparator();
    bool stop(std::string fault);

    InputBlocks m_input;
    char m_separator;
    bool m_started = false;
    bool m_stopped = false;
    bool m_byteOrderMark = false;
    std::size_t m_row = 0;
    // The line of the input that the next byte stands on.
    std::size_t m_line = 1;
    std::string m_fault;
};

} // namespace tutarix
