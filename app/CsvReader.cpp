#include "app/CsvReader.h"

#include <string_view>

namespace tutarix {

namespace {

constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

// Where the parser stands within a record.
enum class State {
    FieldStart,
    Unquoted,
    // A "\r" outside quotes: a line end if "\n" follows, else a character of the field.
    UnquotedReturn,
    Quoted,
    // A quote inside quotes: doubled, or the closing one.
    QuoteInQuoted,
    // A "\r" after the closing quote, which only "\n" may follow.
    ClosedReturn,
};

} // namespace

CsvReader::CsvReader(int fd, char separator)
    : m_input(fd)
    , m_separator(separator) {}

bool CsvReader::fill() {
    return m_input.fill(beforeRead);
}

// Whether a byte is there to read, reading more where none is.
bool CsvReader::available() {
    return !m_input.pending().empty() || (!m_input.ended() && fill());
}

// The byte-order mark, and the separator where it is to be found.
void CsvReader::start() {
    m_started = true;
    while (m_input.pending().size() < ByteOrderMark.size() && !m_input.ended())
        fill();
    if (m_input.pending().starts_with(ByteOrderMark)) {
        m_input.take(ByteOrderMark.size());
        m_byteOrderMark = true;
    }
    if (m_separator == 0)
        m_separator = foundSeparator();
}

char CsvReader::foundSeparator() {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    // Looked at from the start of the record each time: fill() moves it to the front.
    for (std::size_t i = 0;; ++i) {
        if (i == m_input.pending().size() && (m_input.ended() || i > MaxRecordBytes || !fill()))
            break;
        const char c = m_input.pending()[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    if (tabs > 0 && tabs >= semicolons && tabs >= commas)
        return '\t';
    if (semicolons > 0 && semicolons >= commas)
        return ';';
    return ',';
}

bool CsvReader::stop(std::string fault) {
    m_stopped = true;
    m_fault = std::move(fault);
    return false;
}

bool CsvReader::next(CsvRecord& record) {
    if (m_stopped)
        return false;
    if (!m_started)
        start();
    record.clear();
    State state = State::FieldStart;
    const std::size_t firstLine = m_line;
    std::size_t quoteLine = 0;
    std::size_t bytes = 0;
    bool anyByte = false;
    bool anyQuote = false;
    const auto end = [&](bool crLf) {
        record.endField();
        record.setEnd(crLf, record.size() == 1 && record[0].empty() && !anyQuote);
        ++m_row;
        return true;
    };
    for (;;) {
        if (!available()) {
            if (m_input.error() != 0)
                return stop({});
            if (!anyByte)
                return false;
            if (state == State::Quoted)
                return stop("row " + std::to_string(m_row + 1) + ": the quoted field that begins " +
                            "on line " + std::to_string(quoteLine) + " has no closing quote");
            // A "\r" at the very end ends the record as a line end would.
            return end(false);
        }
        if (++bytes > MaxRecordBytes)
            return stop("row " + std::to_string(m_row + 1) + " (from line " +
                        std::to_string(firstLine) + ") is longer than " +
                        std::to_string(MaxRecordBytes) + " bytes");
        const char c = m_input.pending().front();
        m_input.take(1);
        anyByte = true;
        if (c == '\n')
            ++m_line;
        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                state = State::Quoted;
                quoteLine = m_line;
                anyQuote = true;
                break;
            }
            [[fallthrough]];
        case State::Unquoted:
            if (c == m_separator) {
                record.endField();
                state = State::FieldStart;
            } else if (c == '\n') {
                return end(false);
            } else if (c == '\r') {
                state = State::UnquotedReturn;
            } else {
                record.append(c);
                state = State::Unquoted;
            }
            break;
        case State::UnquotedReturn:
            if (c == '\n')
                return end(true);
            // A lone "\r" is the field's own; what follows it is read again as unquoted.
            record.append('\r');
            m_input.untake();
            --bytes;
            state = State::Unquoted;
            break;
        case State::Quoted:
            if (c == '"')
                state = State::QuoteInQuoted;
            else
                record.append(c);
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                record.append('"');
                state = State::Quoted;
            } else if (c == m_separator) {
                record.endField();
                state = State::FieldStart;
            } else if (c == '\n') {
                return end(false);
            } else if (c == '\r') {
                state = State::ClosedReturn;
            } else {
                return stop("row " + std::to_string(m_row + 1) + ", line " +
                            std::to_string(m_line) +
                            ": a closing quote is followed by neither a separator nor a line end");
            }
            break;
        case State::ClosedReturn:
            if (c == '\n')
                return end(true);
            return stop("row " + std::to_string(m_row + 1) + ", line " + std::to_string(m_line) +
                        ": a closing quote is followed by neither a separator nor a line end");
        }
    }
}

} // namespace tutarix
