/*
 * An amount passes the separator check first and only then reaches the entry or the number
 * reading, so misplaced separators are refused before anything is converted.
 */
#include "app/StrictAmountEntry.h"

#include "app/QuotedInput.h"
#include "core/AmountReading.h"
#include "core/ConversionError.h"
#include "core/NotANumber.h"
#include "core/ThousandsInPlace.h"

namespace tutarix {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// Form::C is checked against a literal '.' and ',' while the entry reads with these separators, so
// the two must agree on the decimal point.
StrictAmountEntry::StrictAmountEntry(Currency entered, Form form, const Separators& separators)
    : m_entry(entered, separators)
    , m_form(form)
    , m_separators(separators) {}

// By hand: find_first_not_of searches the set with memchr for every byte.
std::string_view StrictAmountEntry::Trimmed(std::string_view text) {
    // The result views the caller's text, and a text of blanks alone comes out empty.
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string StrictAmountEntry::enter(std::string_view amount) {
    // A refused amount never reaches m_entry.
    const std::string fault = separatorFault(amount);
    if (!fault.empty())
        return QuotedInput(amount) + ": " + fault;
    try {
        m_entry.enter(amount);
    } catch (const NotANumber&) {
        // The reading's own words, about the text as it was given.
        return QuotedInput(amount) + " is not a valid floating point value";
    } catch (const ConversionError& e) {
        return QuotedInput(amount) + ": " + e.what();
    }
    return {};
}

bool StrictAmountEntry::reads(std::string_view amount) const {
    return !amount.empty() && separatorFault(amount).empty() && IsReadable(amount, m_separators);
}

std::string StrictAmountEntry::separatorFault(std::string_view amount) const {
    // A comma anywhere or a second point is refused: "1,5" and "1.500.000" fail, "1500.25" passes.
    // Other characters are left to the reading, so "12a" passes here too.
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
    // The example is built from the separators in use: "." and "," give 1.500.000,25.
    const std::string& t = m_separators.thousands;
    return "thousands separators stand only between groups of three digits, as in 1" + t + "500" +
           t + "000" + m_separators.decimal + "25";
}

} // namespace tutarix
