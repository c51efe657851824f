#pragma once

#include <cstddef>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// The command line reads and writes its streams a block at a time on their file descriptors,
// without a C++ stream's per-call locking and locale.
namespace tutarix::rawio {

inline constexpr std::size_t BlockSize = 1 << 16;

inline long readSome(int fd, char* to, std::size_t size) {
#ifdef _WIN32
    return _read(fd, to, static_cast<unsigned>(size));
#else
    return static_cast<long>(::read(fd, to, size));
#endif
}

inline long writeSome(int fd, const char* from, std::size_t size) {
#ifdef _WIN32
    return _write(fd, from, static_cast<unsigned>(size));
#else
    return static_cast<long>(::write(fd, from, size));
#endif
}

} // namespace tutarix::rawio
