#pragma once

#include "conversion/AmountRow.h"

#include <string_view>

namespace tutarix {

// A row of its own into which amounts are entered one after the other, each as if typed into
// one of its fields and the field then left: the row shows what the window's price row would.
// No balance is worked out. The command line converts with it.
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

} // namespace tutarix
