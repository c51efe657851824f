#include "app/StandardStreams.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tutarix {

namespace {

// Whether the descriptor was closed; if so it is now open on the null device.
bool HoldIfClosed(int fd) {
#ifdef _WIN32
    (void)fd;
    return false;
#else
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return false;
    // The lowest free number is this one, as every lower one is open.
    const int held = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (held != -1 && held != fd) {
        dup2(held, fd);
        close(held);
    }
    return true;
#endif
}

} // namespace

StandardStreams StandardStreams::hold() {
    StandardStreams streams;
    streams.m_inputClosed = HoldIfClosed(Input);
    streams.m_outputClosed = HoldIfClosed(Output);
    HoldIfClosed(2);
    return streams;
}

} // namespace tutarix
