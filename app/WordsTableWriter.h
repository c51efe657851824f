#pragma once

#include "app/WordsDecoder.h"
#include "conversion/AmountEntry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tutarix {

// Writes the table of the command line: for each amount one line of four columns apart by tabs,
// its TL and YTL texts and their words in UTF-8, as the window's price row shows them once the
// amount is typed into its TL (or YTL) field and the field left. Lines gather in a buffer that
// goes out in large blocks.
class WordsTableWriter {
public:
    WordsTableWriter(Currency entered, const Separators& separators, const WordsDecoder& decoder,
                     int fd);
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
    // Where the next `bytes` bytes go, with room for them.
    char* room(std::size_t bytes);
    void wrote(const char* end);

    DirectEntry m_entry;
    const WordsDecoder& m_decoder;
    int m_fd;
    // The lines not yet sent, the first m_size bytes of the buffer; its pages are touched only
    // as lines fill them.
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity;
    std::size_t m_size = 0;
    int m_error = 0;
};

} // namespace tutarix
