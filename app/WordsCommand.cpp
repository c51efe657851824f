#include "app/WordsCommand.h"

#include "app/LineReader.h"
#include "core/ConversionError.h"

#include <cstdio>
#include <cstring>

namespace tutarix {

WordsCommand::WordsCommand(Currency entered, const Separators& separators,
                           const WordsDecoder& decoder, int outFd)
    : m_writer(entered, separators, decoder, outFd) {}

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
    while (m_writer.error() == 0 && reader.next(line))
        convert(line, "line", ++number);
    if (reader.error() != 0) {
        m_writer.flush();
        std::fprintf(stderr, "tutarix: cannot read the input: %s\n", std::strerror(reader.error()));
        return Trouble;
    }
    return finish();
}

void WordsCommand::convert(std::string_view amount, const char* where, std::size_t number) {
    // A blank line holds no amount: it stays a blank line, keeping groups of amounts apart.
    if (amount.empty()) {
        m_writer.writeBlank();
        return;
    }
    try {
        m_writer.write(amount);
    } catch (const ConversionError& e) {
        m_someFailed = true;
        // The lines before it go out first, so that on a terminal the message follows them.
        m_writer.flush();
        const std::string_view error = e.what();
        const std::string quoted = "'" + std::string(amount) + "'";
        std::string message =
            "tutarix: " + std::string(where) + " " + std::to_string(number) + ": ";
        // A reading error quotes the text already; other errors are about the amount it gave.
        if (!error.starts_with(quoted))
            message += quoted + ": ";
        message += error;
        message += '\n';
        std::fwrite(message.data(), 1, message.size(), stderr);
    }
}

int WordsCommand::finish() {
    if (!m_writer.flush()) {
        std::fprintf(stderr, "tutarix: cannot write the output: %s\n",
                     std::strerror(m_writer.error()));
        return Trouble;
    }
    return m_someFailed ? SomeFailed : Converted;
}

} // namespace tutarix
