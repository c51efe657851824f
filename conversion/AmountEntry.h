#pragma once

#include "conversion/AmountRow.h"

#include <string>
#include <string_view>

namespace tutarix {

// A row of its own into which amounts are entered one after the other, each as if typed into
// one of its fields and the field then left: the row shows what the window's price row would.
// No balance is worked out; DirectEntry gives the same without the fields.
class AmountEntry {
public:
    AmountEntry(Currency entered, const Separators& separators);
    AmountEntry(const AmountEntry&) = delete;
    AmountEntry& operator=(const AmountEntry&) = delete;

    // Reads the text as the field reads it, shows its display form there and converts the row
    // from it; a YTL amount goes on as shown, rounded to two decimals. Throws ConversionError
    // for a text that does not read and for an amount that cannot be shown or spelled; the next
    // entry writes every field and label again.
    void enter(std::string_view text);

    const AmountRow& row() const { return m_row; }

private:
    AmountRow m_row;
    Currency m_entered;
};

// The same texts and words as an AmountEntry's row, worked out straight from one reading of each
// text: the display forms give the amounts that they read as without being read again, and no
// field or label is written. Where no one types or watches, the fields add nothing; the command
// line converts with this.
class DirectEntry {
public:
    DirectEntry(Currency entered, const Separators& separators);

    // As AmountEntry::enter, with the same errors and messages; after one, what the entry holds
    // is left over and the next entry writes all of it again.
    void enter(std::string_view text);

    const std::string& tlText() const { return m_tlText; }
    const std::string& ytlText() const { return m_ytlText; }
    // Windows-1254 bytes, as a label's caption.
    const std::string& tlWords() const { return m_tlWords; }
    const std::string& ytlWords() const { return m_ytlWords; }

private:
    Currency m_entered;
    Separators m_separators;
    std::string m_tlText;
    std::string m_ytlText;
    std::string m_tlWords;
    std::string m_ytlWords;
};

} // namespace tutarix
