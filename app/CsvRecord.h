#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tutarix {

// One record of a CSV file: its fields as they read, quotes taken off and doubled quotes made
// single, all in one text so that a record of many fields costs no allocation for each.
class CsvRecord {
public:
    std::size_t size() const { return m_ends.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_text).substr(begin, m_ends[i] - begin);
    }
    // Whether the record ended in the "\r\n" that RFC 4180 gives, rather than in a bare "\n" or
    // at the end of the input.
    bool endedInCrLf() const { return m_crLf; }
    // Whether it is a line with nothing on it: one empty field, not quoted.
    bool blank() const { return m_blank; }

    void clear() {
        m_text.clear();
        m_ends.clear();
        m_crLf = false;
        m_blank = false;
    }
    void append(char c) { m_text += c; }
    void endField() { m_ends.push_back(m_text.size()); }
    void setEnd(bool crLf, bool blank) {
        m_crLf = crLf;
        m_blank = blank;
    }

private:
    std::string m_text;
    std::vector<std::size_t> m_ends;
    bool m_crLf = false;
    bool m_blank = false;
};

} // namespace tutarix
