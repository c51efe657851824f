#include "app/OutputBlocks.h"

#include <fcntl.h>

namespace tutarix {

using rawio::BlockSize;

OutputBlocks::OutputBlocks(int fd)
    : m_fd(fd) {
    // A line or a record is far below a block: the buffer grows past this only for one that is
    // not.
    m_pending.reserve(2 * BlockSize);
#ifdef F_SETPIPE_SZ
    // A pipe of several blocks takes the next block while its reader still reads the ones before,
    // instead of putting the program to sleep and waking it for every block. Where the output is
    // no pipe or the pipe may not grow, nothing changes.
    fcntl(fd, F_SETPIPE_SZ, static_cast<int>(16 * BlockSize));
#endif
}

bool OutputBlocks::flush() {
    if (m_error == 0)
        m_error = rawio::WriteAll(m_fd, m_pending);
    m_pending.clear();
    return m_error == 0;
}

} // namespace tutarix
