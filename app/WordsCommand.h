#pragma once

#include "app/StrictAmountEntry.h"
#include "app/WordsTableWriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace tutarix {

// The words of amounts on the command line: each amount given, or each line of an input, makes
// one line of the table on the output, so that its lines stand beside the input's. An amount that
// fails gives an empty line and is reported on standard error with where it stood and its text;
// the others are still converted.
class WordsCommand {
public:
    // Exit statuses: all converted; some amount failed; an option, the input or the output failed.
    static constexpr int Converted = 0;
    static constexpr int SomeFailed = 1;
    static constexpr int Trouble = 2;

    using Form = StrictAmountEntry::Form;

    WordsCommand(Currency entered, Form form, const Separators& separators, int outFd);

    int convertArguments(const std::vector<std::string>& amounts);
    int convertInput(int inFd);

private:
    // Converts one amount, or reports it as from `where` ("line 3", "argument 2").
    void convert(std::string_view amount, const char* where, std::size_t number);
    void report(const char* where, std::size_t number, const std::string& message);
    int finish();

    StrictAmountEntry m_entry;
    WordsTableWriter m_writer;
    bool m_someFailed = false;
};

} // namespace tutarix
