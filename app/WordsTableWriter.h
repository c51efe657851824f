#pragma once

#include "app/OutputBlocks.h"
#include "conversion/AmountRow.h"

namespace tutarix {

// Writes the table of the command line: for each amount one line of four columns apart by tabs,
// its TL and YTL texts and their words in UTF-8, as the window's price row shows them once the
// amount is typed into its TL (or YTL) field and the field left. Lines gather in a buffer that
// goes out in large blocks.
class WordsTableWriter {
public:
    explicit WordsTableWriter(int fd);
    WordsTableWriter(const WordsTableWriter&) = delete;
    WordsTableWriter& operator=(const WordsTableWriter&) = delete;

    // The line of a row into which an amount was entered.
    void write(const AmountRow& row);
    // A blank line, for a blank one in the input.
    void writeBlank();

    // Sends what was written so far; false when the output failed (error() tells why).
    bool flush() { return m_output.flush(); }
    int error() const { return m_output.error(); }

private:
    OutputBlocks m_output;
};

} // namespace tutarix
