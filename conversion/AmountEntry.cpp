#include "conversion/AmountEntry.h"

#include "conversion/Converter.h"
#include "core/AmountReading.h"

namespace tutarix {

AmountEntry::AmountEntry(Currency entered, const Separators& separators)
    : m_row(Editing::Editable, separators)
    , m_entered(entered) {}

void AmountEntry::enter(std::string_view text) {
    // Leaving a field shows the display form of its reading, as setValue writes it.
    m_row.field(m_entered).setValue(ReadAmount(text, m_row.tl.separators()));
    if (m_entered == Currency::Tl)
        Converter::convertRowFromTl(m_row);
    else
        Converter::convertRowFromYtl(m_row);
}

} // namespace tutarix
