/*
 * Reads CSV from one descriptor and writes it to another with converted amount columns after each
 * row's own. convert() drives it: the first record fixes the width and shows whether there is a
 * header, amountColumn() picks the column, startOutput() creates the writer, and then
 * writeRecord() handles one record at a time. The width, header names and amount column found at
 * the start are kept as members and judge the later rows. finish() turns the state of writer and
 * reader into the exit status.
 */
#include "app/CsvCommand.h"

#include "app/CsvReader.h"
#include "app/QuotedInput.h"
#include "app/RawIo.h"
#include "app/WordsCommand.h"
#include "spelling/Windows1254.h"

#include <cerrno>
#include <cstdio>

namespace tutarix {

namespace {

constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

// The headers of the columns added, in the order they are written.
constexpr std::string_view ConvertedHeaders[] = {"TL", "YTL", "TL Yazıyla", "YTL Yazıyla"};

void Message(const std::string& text) {
    // Written by length in one call, so a zero byte in the text does not cut the message short.
    const std::string line = "tutarix: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

CsvCommand::CsvCommand(Currency entered, StrictAmountEntry::Form form, const Separators& separators,
                       char separator, Column column, int outFd)
    : m_entry(entered, form, separators)
    , m_separator(separator)
    , m_column(std::move(column))
    , m_outFd(outFd) {}

int CsvCommand::convert(int inFd) {
    // A separator of 0 makes the reader choose one from the first record, which is why
    // startOutput() asks the reader for it instead of using m_separator.
    CsvReader reader(inFd, m_separator);
    // Rows already converted go out before the program may wait for more input. There is no writer
    // yet while the column is being looked for, hence the test.
    reader.beforeRead = [this] {
        if (m_writer)
            m_writer->flush();
    };
    CsvRecord first;
    if (!reader.next(first))
        return finish(reader);
    m_width = first.size();

    bool header = true;
    // One field that reads as an amount is enough to make the first record data.
    for (std::size_t i = 0; i < first.size(); ++i)
        header = header && !m_entry.reads(StrictAmountEntry::Trimmed(first[i]));
    if (header) {
        for (std::size_t i = 0; i < first.size(); ++i)
            m_names.emplace_back(first[i]);
    }
    // The column of the only amount is told by the first record that holds amounts.
    CsvRecord second;
    // Only an unnamed column needs a look at the data. With a number or a name given, the first
    // record alone settles it.
    const bool readSecond = header && m_column.number == 0 && m_column.name.empty();
    if (readSecond && !reader.next(second)) {
        if (!reader.fault().empty() || reader.error() != 0)
            return finish(reader);
        // A header alone: nothing to tell the column by, nor to convert.
        startOutput(reader, first);
        writeHeader(first);
        return finish(reader);
    }
    const std::optional<std::size_t> column = amountColumn(first, readSecond ? &second : nullptr);
    if (!column)
        return WordsCommand::Trouble;
    m_amounts = *column;

    startOutput(reader, first);

    if (header)
        writeHeader(first);
    else
        writeRecord(first, 1);
    // Rows count from 1 with the header included, so the 1 and 2 given here agree with what
    // reader.row() gives for the records after them.
    if (readSecond)
        writeRecord(second, 2);
    CsvRecord record;
    // Once the output has failed nothing more can be written: the rest is not converted.
    while (m_writer->error() == 0 && reader.next(record))
        writeRecord(record, reader.row());
    return finish(reader);
}

// Nothing is written before the column is known: where it cannot be told, the output stays empty.
void CsvCommand::startOutput(const CsvReader& reader, const CsvRecord& first) {
    m_writer.emplace(reader.separator(), first.endedInCrLf() ? "\r\n" : "\n", m_outFd);
    if (reader.hadByteOrderMark())
        m_writer->writeRaw(ByteOrderMark);
}

// Gives an index from 0, though users count from 1: column 3 is index 2. m_width must be set
// before the call, and m_names too if there is a header, since the messages list the columns from
// them.
std::optional<std::size_t> CsvCommand::amountColumn(const CsvRecord& first, const CsvRecord* data) {
    if (m_column.number > 0) {
        if (m_column.number <= m_width)
            return m_column.number - 1;
        Message("there is no column " + std::to_string(m_column.number) + "; " + columnList());
        return std::nullopt;
    }
    if (!m_column.name.empty()) {
        // Every match is gathered, so that a header occurring twice is refused instead of the
        // first one being taken silently.
        std::vector<std::size_t> named;
        for (std::size_t i = 0; i < first.size(); ++i) {
            if (StrictAmountEntry::Trimmed(first[i]) == m_column.name)
                named.push_back(i);
        }
        if (named.size() == 1)
            return named.front();
        if (named.empty()) {
            // The names of a first record that is no header are shown all the same.
            for (std::size_t i = 0; m_names.empty() && i < first.size(); ++i)
                m_names.emplace_back(first[i]);
            Message("no column is named " + QuotedInput(m_column.name) + "; " + columnList());
        } else {
            Message(std::to_string(named.size()) + " columns are named " +
                    QuotedInput(m_column.name) + "; give its number with --column");
        }
        return std::nullopt;
    }
    const CsvRecord& record = data ? *data : first;
    const std::size_t row = data ? 2 : 1;
    std::vector<std::size_t> amounts;
    // Fields beyond the first record's width are not considered, as writeRecord() refuses such a
    // row anyway.
    for (std::size_t i = 0; i < record.size() && i < m_width; ++i) {
        if (m_entry.reads(StrictAmountEntry::Trimmed(record[i])))
            amounts.push_back(i);
    }
    if (amounts.size() == 1)
        return amounts.front();
    if (amounts.empty()) {
        Message("row " + std::to_string(row) +
                ": no column holds an amount; name it with --column, or the file's decimal "
                "separator with --decimal; " +
                columnList());
        return std::nullopt;
    }
    std::string list;
    // Three columns are joined as "1, 2 and 3": the last gets " and ", those between get a comma.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == amounts.size() ? " and " : ", ") + described(amounts[i]);
    Message("row " + std::to_string(row) + ": columns " + list +
            " hold amounts; name one with --column");
    return std::nullopt;
}

std::string CsvCommand::described(std::size_t column) const {
    std::string text = std::to_string(column + 1);
    if (column < m_names.size())
        text += " " + QuotedInput(m_names[column]);
    return text;
}

std::string CsvCommand::columnList() const {
    if (m_names.empty())
        return "the first row has " + std::to_string(m_width) +
               (m_width == 1 ? " column" : " columns");
    std::string list = "the columns are ";
    for (std::size_t i = 0; i < m_names.size(); ++i)
        list += (i == 0 ? "" : ", ") + described(i);
    return list;
}

void CsvCommand::writeHeader(const CsvRecord& header) {
    for (std::size_t i = 0; i < header.size(); ++i)
        m_writer->field(header[i]);
    for (const std::string_view name : ConvertedHeaders)
        m_writer->field(name);
    m_writer->endRecord();
}

// A row is written whether or not its amount converts, so output rows stay in step with the
// input's. A row longer than the first keeps all its fields and gets the empty cells after them.
void CsvCommand::writeRecord(const CsvRecord& record, std::size_t row) {
    std::string fault;
    bool converted = false;
    if (record.size() > m_width) {
        fault = "row " + std::to_string(row) + ": " + std::to_string(record.size()) +
                " columns where the first row has " + std::to_string(m_width);
    } else {
        // A row too short to reach the amount column counts as having an empty amount, not as a
        // failure.
        const std::string_view amount = m_amounts < record.size()
                                            ? StrictAmountEntry::Trimmed(record[m_amounts])
                                            : std::string_view();
        // A record without an amount (a blank line, a row of notes) has nothing to convert.
        if (!amount.empty()) {
            fault = m_entry.enter(amount);
            converted = fault.empty();
            if (!converted)
                fault = "row " + std::to_string(row) + ", column " + described(m_amounts) + ": " +
                        fault;
        }
    }
    // Before the record, so that on a terminal the message stands between whole rows.
    if (!fault.empty())
        report(fault);
    for (std::size_t i = 0; i < record.size(); ++i)
        m_writer->field(record[i]);
    // With a width of 4, a row of 2 fields gets 2 empty ones, so its new cells begin at column 5
    // like the others.
    for (std::size_t i = record.size(); i < m_width; ++i)
        m_writer->field({});
    if (converted)
        writeConverted();
    else
        writeEmptyCells();
    m_writer->endRecord();
}

// Relies on the enter() that has just succeeded in writeRecord(), as the results are read from
// m_entry. The order of the fields must match ConvertedHeaders.
void CsvCommand::writeConverted() {
    const AmountRow& row = m_entry.row();
    m_writer->field(row.tl.text());
    m_writer->field(row.ytl.text());
    // The labels' words, in their Windows-1254 bytes.
    m_words.clear();
    AppendWindows1254AsUtf8(m_words, row.tlWords.text());
    m_writer->field(m_words);
    m_words.clear();
    AppendWindows1254AsUtf8(m_words, row.ytlWords.text());
    m_writer->field(m_words);
}

void CsvCommand::writeEmptyCells() {
    for (std::size_t i = 0; i < std::size(ConvertedHeaders); ++i)
        m_writer->field({});
}

// Needs the writer, so it can be called only after startOutput(). The flag stays set, and one
// failed row decides the final status if nothing worse happens.
void CsvCommand::report(const std::string& message) {
    m_someFailed = true;
    // The records before it go out first, so that on a terminal the message follows them.
    m_writer->flush();
    Message(message);
}

int CsvCommand::finish(const CsvReader& reader) {
    // Flushing comes first, so rows converted before a read error or a malformed record are still
    // delivered. No writer means that nothing was to be written.
    const bool written = !m_writer || m_writer->flush();
    if (!written) {
        // The reader has gone (| head -1): a filter stops without a word.
        if (m_writer->error() != EPIPE)
            Message("cannot write the output: " + rawio::ErrorText(m_writer->error()));
        return WordsCommand::Trouble;
    }
    if (reader.error() != 0) {
        Message("cannot read the input: " + rawio::ErrorText(reader.error()));
        return WordsCommand::Trouble;
    }
    // A malformed record outranks failed amounts: the status is Trouble even if m_someFailed is
    // set, because the rest of the input was not read.
    if (!reader.fault().empty()) {
        Message(reader.fault());
        return WordsCommand::Trouble;
    }
    return m_someFailed ? WordsCommand::SomeFailed : WordsCommand::Converted;
}

} // namespace tutarix
