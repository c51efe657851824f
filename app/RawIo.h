#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#else
#include <locale.h>
#include <unistd.h>
#endif

// The command line reads and writes its streams a block at a time on their file descriptors,
// without a C++ stream's per-call locking and locale.
namespace tutarix::rawio {

inline constexpr std::size_t BlockSize = 1 << 16;

inline long ReadSome(int fd, char* to, std::size_t size) {
#ifdef _WIN32
    return _read(fd, to, static_cast<unsigned>(size));
#else
    return static_cast<long>(::read(fd, to, size));
#endif
}

inline long WriteSome(int fd, const char* from, std::size_t size) {
#ifdef _WIN32
    return _write(fd, from, static_cast<unsigned>(size));
#else
    return static_cast<long>(::write(fd, from, size));
#endif
}

// Writes all of the data, again after an interrupted or partial write; gives 0, or the error
// number of the write that failed.
inline int WriteAll(int fd, std::string_view data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const long n = WriteSome(fd, data.data() + sent, data.size() - sent);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// The system's text for an error number, in English as every message of the command line is,
// whatever the user's locale.
inline std::string ErrorText(int error) {
#ifdef _WIN32
    return std::strerror(error);
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? strerror_l(error, c) : std::strerror(error);
#endif
}

} // namespace tutarix::rawio
