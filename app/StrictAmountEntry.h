#pragma once

#include "conversion/AmountEntry.h"

#include <string>
#include <string_view>

namespace tutarix {

// An amount of the command line entered into a row of its own, as the fields read it, but
// stricter about separators: a thousands separator stands only between groups of three digits of
// the whole part, and with the C form (a decimal point and no grouping) none stands at all. A
// field shows what it read as it is typed; a file is read unseen, and a decimal point taken for
// a thousands separator would give an amount a thousand times too large.
class StrictAmountEntry {
public:
    enum class Form { Locale, C };

    StrictAmountEntry(Currency entered, Form form, const Separators& separators);

    // Enters an amount without blanks around it; gives why it failed, its text quoted as every
    // text from the user is ("'12a' is not a valid floating point value"), or nothing when it
    // converted and the row shows it.
    std::string enter(std::string_view amount);
    // Whether the amount, without blanks around it, reads: its separators in place and its text
    // a number. Nothing is entered.
    bool reads(std::string_view amount) const;

    const AmountRow& row() const { return m_entry.row(); }
    const Separators& separators() const { return m_separators; }

    // The text less the blanks and tabs around it, which files from other programs put there.
    static std::string_view Trimmed(std::string_view text);

private:
    // Why the separators of an amount are out of place, or nothing.
    std::string separatorFault(std::string_view amount) const;

    AmountEntry m_entry;
    Form m_form;
    Separators m_separators;
};

} // namespace tutarix
