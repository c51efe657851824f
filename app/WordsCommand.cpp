#include "app/WordsCommand.h"

#include "app/LineReader.h"
#include "app/QuotedInput.h"
#include "app/RawIo.h"
#include "core/ConversionError.h"
#include "core/NotANumber.h"
#include "core/ThousandsInPlace.h"

#include <cerrno>
#include <cstdio>

namespace tutarix {

namespace {

// What files from other programs put around an amount: the byte-order mark that Windows editors
// and spreadsheets write first, blanks and tabs.
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// By hand: find_first_not_of searches the set with memchr for every byte.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

WordsCommand::WordsCommand(Currency entered, Form form, const Separators& separators, int outFd)
    : m_form(form)
    , m_separators(separators)
    , m_writer(entered, separators, outFd) {}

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
    amount = Trimmed(amount);
    // A blank line holds no amount: it stays a blank line, keeping groups of amounts apart.
    if (amount.empty()) {
        m_writer.writeBlank();
        return;
    }
    const std::string fault = separatorFault(amount);
    if (!fault.empty()) {
        report(where, number, QuotedInput(amount) + ": " + fault);
        return;
    }
    try {
        m_writer.write(amount);
    } catch (const NotANumber&) {
        // The reading's own words, about the text as it was given.
        report(where, number, QuotedInput(amount) + " is not a valid floating point value");
    } catch (const ConversionError& e) {
        report(where, number, QuotedInput(amount) + ": " + e.what());
    }
}

std::string WordsCommand::separatorFault(std::string_view amount) const {
    if (m_form == Form::C) {
        const std::size_t point = amount.find('.');
        if (amount.find(',') != std::string_view::npos ||
            (point != std::string_view::npos &&
             amount.find('.', point + 1) != std::string_view::npos))
            return "--c-locale takes no thousands separators, only a decimal point, as in "
                   "1500000.25";
        return {};
    }
    if (ThousandsInPlace(amount, m_separators))
        return {};
    const std::string& t = m_separators.thousands;
    return "thousands separators stand only between groups of three digits, as in 1" + t + "500" +
           t + "000" + m_separators.decimal + "25";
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
