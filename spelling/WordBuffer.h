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
        if (size_ + sizeof(Word) > bytes_.size())
            return;
        std::memcpy(bytes_.data() + size_, word.data(), sizeof(Word));
        size_ += word.size();
    }
    bool empty() const { return size_ == 0; }
    std::string str() const { return std::string(bytes_.data(), size_); }

private:
    std::array<char, 512> bytes_;
    std::size_t size_ = 0;
};

} // namespace tutarix
