#include "app/WordsTableWriter.h"

#include "app/RawIo.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fcntl.h>

namespace tutarix {

using rawio::BlockSize;
using rawio::WriteAll;

WordsTableWriter::WordsTableWriter(Currency entered, const Separators& separators,
                                   const WordsDecoder& decoder, int fd)
    // Words already in UTF-8 need no decoding.
    : m_entry(entered, separators,
              decoder.decodesAsSpelled() ? WordsEncoding::Utf8 : WordsEncoding::Windows1254)
    , m_decoder(decoder)
    , m_fd(fd)
    // A line is far below a block: the buffer never grows past its first size.
    , m_buffer(std::make_unique_for_overwrite<char[]>(2 * BlockSize))
    , m_capacity(2 * BlockSize) {
#ifdef F_SETPIPE_SZ
    // A pipe of several blocks takes the next block while its reader still reads the ones before,
    // instead of putting the program to sleep and waking it for every block. Where the output is
    // no pipe or the pipe may not grow, nothing changes.
    fcntl(fd, F_SETPIPE_SZ, static_cast<int>(16 * BlockSize));
#endif
}

namespace {

char* Put(const std::string& text, char* to) {
    return std::copy(text.begin(), text.end(), to);
}

} // namespace

void WordsTableWriter::write(std::string_view amount) {
    m_entry.enter(amount);
    const std::string& tlWords = m_entry.tlWords();
    const std::string& ytlWords = m_entry.ytlWords();
    if (m_decoder.decodesAsSpelled()) {
        // Spelled in UTF-8 already: copied as they are.
        char* to = room(m_entry.tlText().size() + m_entry.ytlText().size() + tlWords.size() +
                        ytlWords.size() + 4);
        to = Put(m_entry.tlText(), to);
        *to++ = '\t';
        to = Put(m_entry.ytlText(), to);
        *to++ = '\t';
        to = Put(tlWords, to);
        *to++ = '\t';
        to = Put(ytlWords, to);
        *to++ = '\n';
        wrote(to);
        return;
    }
    char* to =
        room(m_entry.tlText().size() + m_entry.ytlText().size() +
             WordsDecoder::utf8Room(tlWords.size()) + WordsDecoder::utf8Room(ytlWords.size()) + 4);
    to = Put(m_entry.tlText(), to);
    *to++ = '\t';
    to = Put(m_entry.ytlText(), to);
    *to++ = '\t';
    to = m_decoder.toUtf8(tlWords, to);
    *to++ = '\t';
    to = m_decoder.toUtf8(ytlWords, to);
    *to++ = '\n';
    wrote(to);
}

void WordsTableWriter::writeBlank() {
    char* to = room(1);
    *to++ = '\n';
    wrote(to);
}

char* WordsTableWriter::room(std::size_t bytes) {
    if (m_capacity - m_size < bytes) {
        m_capacity = m_size + bytes;
        auto larger = std::make_unique_for_overwrite<char[]>(m_capacity);
        std::copy(m_buffer.get(), m_buffer.get() + m_size, larger.get());
        m_buffer = std::move(larger);
    }
    return m_buffer.get() + m_size;
}

void WordsTableWriter::wrote(const char* end) {
    m_size = static_cast<std::size_t>(end - m_buffer.get());
    if (m_size >= BlockSize)
        flush();
}

bool WordsTableWriter::flush() {
    if (m_error == 0)
        m_error = WriteAll(m_fd, std::string_view(m_buffer.get(), m_size));
    m_size = 0;
    return m_error == 0;
}

} // namespace tutarix
