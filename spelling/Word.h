#pragma once

#include <cstddef>
#include <string_view>

namespace tutarix {

// A text of a word table, in a record of fixed room: the tables of words joined from other words
// are built at compile time.
class Word {
public:
    static constexpr std::size_t Capacity = 31;

    constexpr Word() = default;

    template <std::size_t N> consteval Word(const char (&text)[N]) {
        static_assert(N - 1 <= Capacity, "a table word must fit its record");
        for (std::size_t i = 0; i + 1 < N; ++i)
            m_text[m_size++] = text[i];
    }

    // For tables built at compile time from other tables; a text too long to fit is a
    // compile-time error there.
    constexpr Word operator+(const Word& other) const {
        Word joined = *this;
        for (std::size_t i = 0; i < other.m_size; ++i) {
            if (joined.m_size == Capacity)
                throw "joined words do not fit a record";
            joined.m_text[joined.m_size++] = other.m_text[i];
        }
        return joined;
    }

    constexpr Word& operator+=(char c) {
        if (m_size == Capacity)
            throw "a word does not fit its record";
        m_text[m_size++] = c;
        return *this;
    }

    constexpr std::string_view text() const { return {m_text, m_size}; }
    constexpr std::size_t size() const { return m_size; }

private:
    char m_text[Capacity] = {};
    unsigned char m_size = 0;
};

static_assert(sizeof(Word) == Word::Capacity + 1);

} // namespace tutarix
