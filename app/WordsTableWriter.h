#pragma once

#include "conversion/AmountEntry.h"

#include <string>
#include <string_view>

namespace tutarix {

// Writes the table of the command line: for each amount one line of four columns apart by tabs,
// its TL and YTL texts and their words in UTF-8, as the window's price row shows them once the
// amount is typed into its TL (or YTL) field and the field left. Lines gather in a buffer that
// goes out in large blocks.
class WordsTableWriter {
public:
    WordsTableWriter(Currency entered, const Separators& separators, int fd);
    WordsTableWriter(const WordsTableWriter&) = delete;
    WordsTableWriter& operator=(const WordsTableWriter&) = delete;

    // The line of an amount text; throws ConversionError as AmountEntry::enter does, and then
    // writes nothing.
    void write(std::string_view amount);
    // A blank line, for a blank one in the input.
    void writeBlank();

    // Sends what was written so far; false when the output failed (error() tells why).
    bool flush();
    int error() const { return m_error; }

private:
    // Sends the lines once they fill a block.
    void wrote();

    AmountEntry m_entry;
    int m_fd;
    // The lines not yet sent.
    std::string m_lines;
    int m_error = 0;
};

} // namespace tutarix
