#pragma once

#include "spelling/Word.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

namespace tutarix {

// Collects the words of one amount on the stack, so that spelling allocates nothing but the
// result string. The spellers' longest texts are under 300 bytes.
class WordBuffer {
public:
    void append(const Word& word) {
        if (m_size + sizeof(Word) > m_bytes.size())
            return;
        std::memcpy(m_bytes.data() + m_size, word.data(), sizeof(Word));
        m_size += word.size();
    }
    bool empty() const { return m_size == 0; }
    std::string str() const { return std::string(m_bytes.data(), m_size); }
    void assignTo(std::string& text) const { text.assign(m_bytes.data(), m_size); }

private:
    std::array<char, 512> m_bytes;
    std::size_t m_size = 0;
};

} // namespace tutarix
