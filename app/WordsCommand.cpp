#include "app/WordsCommand.h"

#include "app/LineReader.h"
#include "app/RawIo.h"

#include <cerrno>
#include <cstdio>

namespace tutarix {

namespace {

// The byte-order mark that Windows editors and spreadsheets write first.
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

} // namespace

WordsCommand::WordsCommand(Currency entered, Form form, const Separators& separators, int outFd)
    : m_entry(entered, form, separators)
    , m_writer(outFd) {}

int WordsCommand::convertArguments(const std::vector<std::string>& amounts) {
    std::size_t number = 0;
    for (const std::string& amount : amounts) {
        convert(amount, "argument", ++number);
        if (m_writer.error() != 0)
            break;
    }
    return finish();
}

int WordsCommand::convertInput(int inFd) {
    LineReader reader(inFd);
    reader.beforeRead = [this] {
        m_writer.flush();
    };
    std::string_view line;
    std::size_t number = 0;
    // Once the output has failed nothing more can be written: the rest is not converted.
    while (m_writer.error() == 0 && reader.next(line)) {
        if (number == 0 && line.starts_with(ByteOrderMark))
            line.remove_prefix(ByteOrderMark.size());
        convert(line, "line", ++number);
    }
    if (reader.error() != 0) {
        m_writer.flush();
        std::fprintf(stderr, "tutarix: cannot read the input: %s\n",
                     rawio::ErrorText(reader.error()).c_str());
        return Trouble;
    }
    return finish();
}

void WordsCommand::convert(std::string_view amount, const char* where, std::size_t number) {
    amount = StrictAmountEntry::Trimmed(amount);
    // A blank line holds no amount: it stays a blank line, keeping groups of amounts apart.
    if (amount.empty()) {
        m_writer.writeBlank();
        return;
    }
    const std::string fault = m_entry.enter(amount);
    if (fault.empty()) {
        m_writer.write(m_entry.row());
        return;
    }
    report(where, number, fault);
    // The lines after it stay beside their amounts.
    m_writer.writeBlank();
}

void WordsCommand::report(const char* where, std::size_t number, const std::string& message) {
    m_someFailed = true;
    // The lines before it go out first, so that on a terminal the message follows them.
    m_writer.flush();
    const std::string line =
        "tutarix: " + std::string(where) + " " + std::to_string(number) + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int WordsCommand::finish() {
    if (!m_writer.flush()) {
        // The reader has gone (| head -1): a filter stops without a word.
        if (m_writer.error() == EPIPE)
            return Trouble;
        std::fprintf(stderr, "tutarix: cannot write the output: %s\n",
                     rawio::ErrorText(m_writer.error()).c_str());
        return Trouble;
    }
    return m_someFailed ? SomeFailed : Converted;
}

} // namespace tutarix
