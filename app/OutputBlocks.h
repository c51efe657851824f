#pragma once

#include "app/RawIo.h"

#include <string>

namespace tutarix {

// Text for a file descriptor gathered in a buffer that goes out in large blocks, as the line and
// CSV writers write it: far fewer writes than lines, and none of a C++ stream's locking.
class OutputBlocks {
public:
    explicit OutputBlocks(int fd);

    // The text written and not yet sent, to append to.
    std::string& pending() { return m_pending; }
    // Sends the text once it fills a block.
    void sendFull() {
        if (m_pending.size() >= rawio::BlockSize)
            flush();
    }
    // Sends what was written so far; false when the output failed (error() tells why).
    bool flush();
    int error() const { return m_error; }

private:
    int m_fd;
    std::string m_pending;
    int m_error = 0;
};

} // namespace tutarix
