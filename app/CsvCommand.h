#pragma once

#include "app/CsvRecord.h"
#include "app/CsvWriter.h"
#include "app/StrictAmountEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tutarix {

class CsvReader;

// The words of a CSV file's column of amounts: each record is written again with all of its
// fields as they read, and after them the TL and YTL amounts and their words, so that the file
// goes back into the sheet it came from with the new columns beside the old. The output is
// UTF-8 with the input's separator and line end, quoted as RFC 4180 asks.
//
// A first record none of whose fields reads as an amount is the header, and gets the headers of
// the new columns. The column of amounts is named by its header or by its number, or else is the
// only one whose field reads as an amount in the first record after the header. A record whose
// amount fails keeps its fields and gets empty cells, and is reported on standard error with its
// row and column; one whose amount is empty gets empty cells without a word. Records with fewer
// fields than the first get empty ones, so that the new columns stand in line.
class CsvCommand {
public:
    // Where the amounts stand: the column of that number (from 1), or of that header, or, with
    // neither, the only one that holds an amount.
    struct Column {
        std::size_t number = 0;
        std::string name;
    };

    CsvCommand(Currency entered, StrictAmountEntry::Form form, const Separators& separators,
               char separator, Column column, int outFd);

    int convert(int inFd);

private:
    // The column of the amounts from the first record and the first after the header; nothing
    // (and the message written) where none can be told.
    std::optional<std::size_t> amountColumn(const CsvRecord& first, const CsvRecord* data);
    void startOutput(const CsvReader& reader, const CsvRecord& first);
    void writeHeader(const CsvRecord& header);
    void writeRecord(const CsvRecord& record, std::size_t row);
    void writeConverted();
    void writeEmptyCells();
    // The column's number and, where there is a header, its name.
    std::string described(std::size_t column) const;
    std::string columnList() const;
    void report(const std::string& message);
    // The exit status once the input is read, or failed.
    int finish(const CsvReader& reader);

    StrictAmountEntry m_entry;
    char m_separator;
    Column m_column;
    int m_outFd;
    std::optional<CsvWriter> m_writer;
    std::vector<std::string> m_names;
    std::size_t m_width = 0;
    std::size_t m_amounts = 0;
    std::string m_words;
    bool m_someFailed = false;
};

} // namespace tutarix
