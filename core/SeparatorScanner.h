#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tutarix {

// Finds a separator in an amount text: the thousands separator wherever the core skips, counts
// or steps over it, and the decimal one beside it where the caret steps over either. A separator
// may be several bytes; an empty one is never found.
class SeparatorScanner {
public:
    explicit SeparatorScanner(std::string_view separator)
        : m_separator(separator) {}

    std::size_t size() const { return m_separator.size(); }

    // Whether the separator starts at `at` (at most the text's size). The first byte nearly
    // always tells, without a comparison of the rest.
    bool startsAt(std::string_view text, std::size_t at) const {
        return !m_separator.empty() && at < text.size() && text[at] == m_separator.front() &&
               (m_separator.size() == 1 || text.substr(at).starts_with(m_separator));
    }

    // Whether the separator ends right before `at`.
    bool endsAt(std::string_view text, std::size_t at) const {
        return !m_separator.empty() && at >= size() &&
               text.substr(at - size(), size()) == m_separator;
    }

    // Where the next separator starts at or after `from`, or npos. Scanning on from just past
    // the one found finds the separators from the left, never two that overlap.
    std::size_t next(std::string_view text, std::size_t from) const {
        return m_separator.empty() ? std::string_view::npos : text.find(m_separator, from);
    }

    // Writes the text without the separators that the scan from the left finds; gives the end
    // of what it wrote, at most text.size() bytes.
    char* copyWithout(std::string_view text, char* out) const {
        // Byte by byte, as next() would find them: amount texts are too short for a search to
        // pay.
        if (m_separator.empty())
            return std::copy(text.begin(), text.end(), out);
        const char first = m_separator.front();
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == first && startsAt(text, i))
                i += size();
            else
                *out++ = text[i++];
        }
        return out;
    }

private:
    std::string_view m_separator;
};

} // namespace tutarix
