#pragma once

#include "app/InputBlocks.h"

#include <functional>
#include <string_view>

namespace tutarix {

// Reads a file descriptor line by line in large blocks. A line is given without its "\n" and
// without the "\r" before it that files written on Windows have; a last line without "\n" counts
// too.
class LineReader {
public:
    explicit LineReader(int fd);

    // The next line, valid until the next call; false at the end of the input or on an error.
    bool next(std::string_view& line);
    // The error number of a read that failed, 0 when none did.
    int error() const { return m_input.error(); }

    // Called before each read that may wait for more input: a program reading from another
    // sends what it has written so far, so that lines given one by one are answered one by one.
    std::function<void()> beforeRead;

private:
    InputBlocks m_input;
};

} // namespace tutarix
