#pragma once

#include <cstddef>

namespace tutarix {

// A text of a word table, kept in a fixed 32-byte record so that appending it is one
// constant-size copy instead of a call to memcpy with a varying length.
class Word {
public:
    static constexpr std::size_t Capacity = 31;

    constexpr Word() = default;

    template <std::size_t N> consteval Word(const char (&text)[N]) {
        static_assert(N - 1 <= Capacity, "a table word must fit its record");
        for (std::size_t i = 0; i + 1 < N; ++i)
            text_[size_++] = text[i];
    }

    // For tables built at compile time from other tables; a text too long to fit is a
    // compile-time error there.
    constexpr Word operator+(const Word& other) const {
        Word joined = *this;
        for (std::size_t i = 0; i < other.size_; ++i) {
            if (joined.size_ == Capacity)
                throw "joined words do not fit a record";
            joined.text_[joined.size_++] = other.text_[i];
        }
        return joined;
    }

    constexpr const char* data() const { return text_; }
    constexpr std::size_t size() const { return size_; }

private:
    char text_[Capacity] = {};
    unsigned char size_ = 0;
};

static_assert(sizeof(Word) == Word::Capacity + 1);

} // namespace tutarix
