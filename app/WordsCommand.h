#pragma once

#include "app/WordsTableWriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace tutarix {

// The words of amounts on the command line: each amount given, or each line of an input, makes
// one line of the table on the output. An amount that fails is reported on standard error with
// where it stood and its text; the others are still converted.
//
// Amounts are read as the fields read them, but stricter about separators: a thousands separator
// stands only between groups of three digits of the whole part, and with the C form (a decimal
// point and no grouping) none stands at all. A field shows what it read as it is typed; a file
// is read unseen, and a decimal point taken for a thousands separator would give an amount a
// thousand times too large.
class WordsCommand {
public:
    // Exit statuses: all converted; some amount failed; an option, the input or the output failed.
    static constexpr int Converted = 0;
    static constexpr int SomeFailed = 1;
    static constexpr int Trouble = 2;

    enum class Form { Locale, C };

    WordsCommand(Currency entered, Form form, const Separators& separators, int outFd);

    int convertArguments(const std::vector<std::string>& amounts);
    int convertInput(int inFd);

private:
    // Converts one amount, or reports it as from `where` ("line 3", "argument 2").
    void convert(std::string_view amount, const char* where, std::size_t number);
    // Why the separators of an amount are out of place, or nothing.
    std::string separatorFault(std::string_view amount) const;
    void report(const char* where, std::size_t number, const std::string& message);
    int finish();

    Form m_form;
    Separators m_separators;
    WordsTableWriter m_writer;
    bool m_someFailed = false;
};

} // namespace tutarix
